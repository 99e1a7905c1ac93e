#pragma once

#include <array>
#include <string_view>

namespace positions {

// The annotation an exchange prints with a price: a two-character code and its 19-character meaning.
struct PriceSign {
    std::string_view code;
    std::string_view meaning;
};

inline constexpr std::array<PriceSign, 16> kPriceSigns = {{
    {"  ", "bezahlt            "},
    {"b ", "bezahlt            "},
    {"e ", "etwas bezahlt      "},
    {"G ", "Geld               "},
    {"B ", "Brief              "},
    {"T ", "Taxe               "},
    {"D ", "ex Dividende       "},
    {"Z ", "Ziehung            "},
    {"z ", "ex Bezugsrecht     "},
    {"A ", "Berechtigungsaktien"},
    {"V ", "verlost            "},
    {"r ", "rationiert         "},
    {"s ", "Aktiensplit        "},
    {"PS", "Patriz.-Schein     "},
    {"OS", "Optionsschein      "},
    {"IK", "in Konkurs         "},
}};

// The codes in the order the price entry offers them, two characters each.
inline constexpr std::string_view kOfferedSignCodes = "  b e G B T D Z z A V r s PSOSIK";
// The codes the sign statistics count.
inline constexpr std::string_view kCountedSignCodes = "b e G B T D Z z A V r s PSOSIK";

constexpr bool isSignCode(std::string_view code) {
    for (const PriceSign& sign : kPriceSigns) {
        if (sign.code == code) {
            return true;
        }
    }
    return false;
}

// The meaning of a stored code; empty for "no sign" (two NUL bytes) and unknown codes.
constexpr std::string_view signMeaning(std::string_view code) {
    for (const PriceSign& sign : kPriceSigns) {
        if (sign.code == code) {
            return sign.meaning;
        }
    }
    return {};
}

} // namespace positions
