#pragma once
// A decimal number as the user types it into a price or amount field: a comma or a point separates the
// decimals, as German users write them.

#include <cstdint>
#include <string_view>

namespace core {

struct TypedNumber {
    enum class Kind {
        empty,     // nothing typed (after the cut)
        malformed, // a character other than a digit or a separator, or more than one separator
        number,
    };
    Kind kind = Kind::empty;
    std::int64_t hundredths = 0;
};

// Of the first `length` characters: digits and at most one separator (',' or '.'). With the separator among
// the first six characters, whatever follows its second decimal is dropped before the characters are tested
// (further decimals are cut, not rounded). A lone separator reads as 0.
TypedNumber readTypedNumber(std::string_view typed, std::size_t length);

} // namespace core
