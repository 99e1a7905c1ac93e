#include "depots/amount_input.h"

#include "depots/depot_entry.h"

#include <algorithm>
#include <string>

namespace depots {
namespace {

constexpr std::size_t kTypedLength = 9;
constexpr std::size_t kPointWithin = 6;
constexpr std::size_t kKeptAfterPoint = 3;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

AmountInput parseAmountInput(std::string_view typed) {
    std::string text(typed.substr(0, kTypedLength));
    std::ranges::replace(text, ',', '.');
    if (const std::size_t point = text.find('.'); point < kPointWithin)
        text.resize(std::min(text.size(), point + kKeptAfterPoint));
    if (text.empty())
        return {608};
    if (!std::ranges::all_of(text, [](char c) { return isDigit(c) || c == '.'; }))
        return {605};
    std::int64_t units = 0;
    std::size_t i = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        units = units * 10 + (text[i] - '0');
    std::int64_t cents = units * 100;
    if (i < text.size() && text[i] == '.') {
        for (std::int64_t scale = 10; ++i < text.size() && isDigit(text[i]) && scale > 0; scale /= 10)
            cents += (text[i] - '0') * scale;
    }
    if (cents > kLargestAmountCents)
        return {606};
    return {0, cents};
}

} // namespace depots
