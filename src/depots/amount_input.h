#pragma once
// A quantity, price or fee as the user types it into an amount field.

#include <cstdint>
#include <string_view>

namespace depots {

struct AmountInput {
    int refusal = 0; // the message that refuses the text: 608 empty, 605 not a number, 606 above 99999.99
    std::int64_t cents = 0;
};

// Of the first nine characters, commas count as points; with a point among the first six characters,
// whatever follows its second decimal is cut off before the text is checked. Only digits and points may
// remain; the number is read up to a second point.
AmountInput parseAmountInput(std::string_view typed);

} // namespace depots
