/*
 * Checks the text typed into the price editor and rewrites a list line to show a typed price or a
 * chosen sign. Both line functions search backwards from the hidden record number, so the last '|'
 * or '.' of the visible part marks the place to change. A line without that mark comes back
 * unchanged.
 */
#include "positions/price_input.h"

#include "core/cp1252.h"
#include "core/list_line.h"
#include "core/typed_number.h"
#include "positions/number_format.h"
#include "positions/price_file.h"

#include <algorithm>

namespace positions {
namespace {

constexpr std::size_t kTypedLength = 9;
// The price column starts this many characters after the last column separator's '|'.
constexpr std::size_t kPriceOffset = 3;
constexpr std::size_t kPriceWidth = 8;

// End of the visible part: the tab before the hidden record number, else the end of the line.
std::size_t visibleEnd(std::string_view line) {
    const std::size_t hidden = line.find(core::kRecordMarker);
    return hidden == std::string_view::npos ? line.size() : hidden;
}

} // namespace

PriceInput parsePriceInput(std::string_view typed) {
    const core::TypedNumber number = core::readTypedNumber(typed, kTypedLength);
    if (number.kind == core::TypedNumber::Kind::malformed)
        return {PriceInput::Kind::badFormat};
    // Compared in whole hundredths, before the conversion to double, so rounding cannot shift the
    // bound.
    if (number.hundredths > kLargestPriceHundredths)
        return {PriceInput::Kind::tooLarge};
    if (number.hundredths == 0)
        return {};
    return {PriceInput::Kind::price, static_cast<double>(number.hundredths) / 100.0};
}

std::string withTypedPrice(std::string_view line, double price) {
    std::string result(line);
    const std::size_t bar = result.substr(0, visibleEnd(line)).rfind('|');
    if (bar == std::string::npos || bar + kPriceOffset > result.size()) {
        return result;
    }
    std::string text;
    formatPrice(price, text, Padding::underscores);
    result.replace(bar + kPriceOffset, std::min(kPriceWidth, result.size() - bar - kPriceOffset), text);
    return result;
}

std::string withChosenSign(std::string_view line, std::string_view sign) {
    const std::size_t end = visibleEnd(line);
    const std::size_t point = line.substr(0, end).rfind('.');
    if (point == std::string_view::npos) {
        return std::string(line);
    }
    // Keeps the point and two decimals: a point at 20 gives a cut at 23. With fewer decimals the
    // cut stops at the hidden part, which is appended again below.
    const std::size_t cut = std::min(point + 3, end);
    std::string result(line.substr(0, cut));
    result += "  ";
    result += sign;
    result += line.substr(end);
    return result;
}

std::string signFromBox(std::string_view typed) {
    // Converted before the cut, so that an umlaut counts as one byte and is not split.
    std::string sign = core::toCp1252(typed).substr(0, 2);
    sign.resize(2, ' ');
    return sign;
}

} // namespace positions
