/*
 * Writes amounts as text in the number forms of `positions`, and switches to a plain two-decimal
 * form when a value would outgrow them.
 */
#include "depots/money_text.h"

#include <cmath>
#include <cstdio>

namespace depots {
namespace {

constexpr double kPriceLimit = 1e5;
constexpr double kSumLimit = 1e9;

// Rounded half up to cents, as formatAmount rounds.
void appendFull(double value, std::string& buffer) {
    // Cents are taken from the absolute value and the sign is written apart: -123456.789 gives
    // 12345679 cents and "-123456.79".
    const long long cents = std::llround(std::fabs(value) * 100);
    char text[64];
    std::snprintf(text, sizeof text, "%s%lld.%02lld", value < 0 ? "-" : "", cents / 100, cents % 100);
    buffer += text;
}

using Format = void (*)(double, std::string&, positions::Padding);

// `format` below `limit`, the value in full from there on.
void appendWithin(double limit, Format format, double value, std::string& buffer, positions::Padding mode) {
    // Half a cent below the limit already counts as over it: 99999.996 would round to 100000.00,
    // one digit more than the price form holds.
    if (std::fabs(value) >= limit - 0.005)
        appendFull(value, buffer);
    else
        format(value, buffer, mode);
}

} // namespace

void appendPrice(double value, std::string& buffer, positions::Padding mode) {
    appendWithin(kPriceLimit, positions::formatPrice, value, buffer, mode);
}

std::string priceText(double value, positions::Padding mode) {
    std::string text;
    appendPrice(value, text, mode);
    return text;
}

void appendSum(double value, std::string& buffer, positions::Padding mode) {
    appendWithin(kSumLimit, positions::formatAmount, value, buffer, mode);
}

std::string sumText(double value, positions::Padding mode) {
    std::string text;
    appendSum(value, text, mode);
    return text;
}

} // namespace depots
