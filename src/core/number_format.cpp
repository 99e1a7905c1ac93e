#include "core/number_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace core {
namespace {

// Significant digits by the size of the value: the last rule whose bound the value exceeds wins.
struct DigitRule {
    double above;
    int digits;
};

constexpr std::array<DigitRule, 5> kPriceRules = {{{0, 3}, {10, 4}, {100, 6}, {1000, 7}, {10000, 8}}};
constexpr std::array<DigitRule, 10> kAmountRules = {
    {{0, 3}, {10, 4}, {100, 6}, {1000, 7}, {10000, 8}, {1e5, 9}, {1e6, 10}, {1e7, 11}, {1e8, 12}, {1e9, 13}}};

template <std::size_t N> int significantDigits(double value, const std::array<DigitRule, N>& rules) {
    if (value < 1) {
        return 2;
    }
    int digits = 0;
    for (const DigitRule& rule : rules) {
        if (value > rule.above) {
            digits = rule.digits;
        }
    }
    return digits;
}

// Fixed notation rounded at the last significant digit, trailing zeros dropped, a trailing point kept
// ("%#.*g" without its exponent form).
std::string significantText(double value, int digits) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*e", digits - 1, value);
    const int exponent = std::atoi(std::strchr(text.data(), 'e') + 1);
    const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
    std::snprintf(text.data(), text.size(), "%#.*f", decimals, value);
    std::string result(text.data());
    while (result.back() == '0' && decimals > 0) {
        result.pop_back();
    }
    return result;
}

// Brings the text to at least two decimals.
void completeDecimals(std::string& text) {
    if (text.back() == '.') {
        text += "00";
    } else if (text.size() >= 2 && text[text.size() - 2] == '.') {
        text += '0';
    }
}

void appendPadded(std::string& buffer, const std::string& text, bool negative, std::size_t places, Padding mode) {
    const std::size_t point = text.find('.');
    const std::size_t inFront = (point == std::string::npos ? text.size() : point) + (negative ? 1 : 0);
    const std::size_t padding = inFront < places ? places - inFront : 0;
    if (negative && mode == Padding::zeros) {
        buffer += '-';
    }
    if (mode != Padding::none) {
        buffer.append(padding, mode == Padding::zeros ? '0' : '_');
    }
    if (negative && mode != Padding::zeros) {
        buffer += '-';
    }
    buffer += text;
}

// The two conversions differ only in their digit rules, in cutting or rounding, and in the padded width.
template <std::size_t N>
void format(double value, std::string& buffer, Padding mode, const std::array<DigitRule, N>& rules, bool roundHalfUp,
            std::size_t places) {
    if (!std::isfinite(value)) {
        value = 0; // nothing sensible to show; keeps the text in its two-decimal form
    }
    const bool negative = value < 0;
    value = std::fabs(value);
    // Below 0.1 the conversion would turn to exponent form; a leading 1 keeps it fixed and is replaced later.
    const bool plusOne = value < 0.1;
    if (plusOne) {
        value += 1;
    }
    std::string text;
    for (;;) {
        text = significantText(value, significantDigits(value, rules));
        completeDecimals(text);
        const std::size_t point = text.find('.');
        const std::size_t searchLimit = roundHalfUp ? 10 : 6;
        if (point >= searchLimit) {
            break;
        }
        if (roundHalfUp && point + 3 < text.size() && text[point + 3] >= '5') {
            value += 0.005;
            continue;
        }
        text.resize(std::min(text.size(), point + 3));
        break;
    }
    if (plusOne) {
        text[text.size() - 4] = '0';
    }
    appendPadded(buffer, text, negative, places, mode);
}

} // namespace

void formatPrice(double value, std::string& buffer, Padding mode) {
    format(value, buffer, mode, kPriceRules, false, 5);
}

void formatAmount(double value, std::string& buffer, Padding mode) {
    format(value, buffer, mode, kAmountRules, true, 9);
}

} // namespace core
