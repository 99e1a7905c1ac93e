#pragma once
// A quantity, price or fee as the user types it into an amount field.

#include <cstdint>
#include <string_view>

namespace depots {

struct AmountInput {
    int refusal = 0; // the message that refuses the text: 608 empty, 605 not a number, 606 above 99999.99
    std::int64_t cents = 0;
};

// Read as `core::readTypedNumber` reads the first nine characters.
AmountInput parseAmountInput(std::string_view typed);

} // namespace depots
