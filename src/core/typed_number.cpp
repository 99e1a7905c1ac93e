/*
 * Reads a typed decimal into whole hundredths with integer arithmetic. The text is cut to the
 * given length, a second separator is refused, surplus decimals are dropped, and only then are the
 * characters tested and the digits added up.
 */
#include "core/typed_number.h"

#include <algorithm>

namespace core {
namespace {

constexpr std::size_t kSeparatorWithin = 6;
constexpr std::size_t kKeptAfterSeparator = 3;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isSeparator(char c) {
    return c == '.' || c == ',';
}

} // namespace

TypedNumber readTypedNumber(std::string_view typed, std::size_t length) {
    std::string_view text = typed.substr(0, length);
    // "1.2.3" and "1..5" are refused here, before the cut below would hide their second separator.
    if (std::ranges::count_if(text, isSeparator) > 1)
        return {TypedNumber::Kind::malformed};
    const std::size_t separator = text.find_first_of(".,");
    if (separator < kSeparatorWithin)
        text = text.substr(0, separator + kKeptAfterSeparator);
    if (text.empty())
        return {};
    if (!std::ranges::all_of(text, [](char c) { return isDigit(c) || isSeparator(c); }))
        return {TypedNumber::Kind::malformed};
    std::int64_t hundredths = 0;
    std::size_t i = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        hundredths = hundredths * 10 + (text[i] - '0');
    hundredths *= 100;
    std::int64_t scale = 10;
    // The first ++i steps over the separator, and scale runs 10, 1, 0, so two decimals count:
    // "12,345" was cut to "12,34" and gives 1200 + 30 + 4 = 1234.
    for (++i; i < text.size() && scale > 0; ++i, scale /= 10)
        hundredths += (text[i] - '0') * scale;
    return {TypedNumber::Kind::number, hundredths};
}

} // namespace core
