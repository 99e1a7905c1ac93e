#pragma once
// What the user types into the price entry's in-place editor, and how the selected line shows it.

#include <string>
#include <string_view>

namespace positions {

struct PriceInput {
    enum class Kind {
        unchanged, // empty or zero: the line keeps its price
        badFormat, // a character other than a digit or a separator, or two separators (message 605)
        tooLarge,  // above 99999.99 (message 606)
        price,
    };
    Kind kind = Kind::unchanged;
    double value = 0;
};

// Read as `core::readTypedNumber` reads the first nine characters.
PriceInput parsePriceInput(std::string_view typed);

// The line with its price column showing `price` (padded with '_').
std::string withTypedPrice(std::string_view line, double price);

// The line with its sign replaced by `sign`; the hidden record number stays.
std::string withChosenSign(std::string_view line, std::string_view sign);

// The two Windows-1252 bytes of the sign typed into the sign box: a missing character becomes a blank.
std::string signFromBox(std::string_view typed);

} // namespace positions
