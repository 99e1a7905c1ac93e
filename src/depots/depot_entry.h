#pragma once
// One purchase in a depot, with its sale once the position is sold: a fixed-size text record of the depot's
// entry file. Amounts are eight ASCII digits without point (the digit 0, five integer digits, two
// decimals); dates are three parts of two digits, the year through the century window.

#include "core/dates.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace depots {

inline constexpr std::size_t kDepotEntrySize = 298;

using AmountField = std::array<char, 8>;
using DatePart = std::array<char, 2>;

// The six fees of a purchase or a sale, in file order.
enum class Fee { commission, brokerage, turnoverTax, settlementFees, ownCharges, externalCharges };
inline constexpr std::size_t kFeeCount = 6;

// Largest amount a field holds: 99999.99.
inline constexpr std::int64_t kLargestAmountCents = 9'999'999;

struct TradeSide {
    AmountField quantity{};
    DatePart day{};
    DatePart month{};
    DatePart year{}; // two digits
    AmountField price{};
    std::array<AmountField, kFeeCount> fees{};
    friend bool operator==(const TradeSide&, const TradeSide&) = default;
};

struct DepotEntry {
    std::array<char, 26> position{};    // name of the position bought, at most 25 characters
    std::array<char, 16> orderNumber{}; // "AuftragsNr"
    std::array<char, 16> idNumber{};    // "KennNr"
    std::array<char, 100> remark{};     // at most 99 characters
    TradeSide purchase;
    TradeSide sale; // all zero digits while not sold
    friend bool operator==(const DepotEntry&, const DepotEntry&) = default;
};
static_assert(26 + 16 + 16 + 100 + 2 * (8 + 6 + 8 + 6 * 8) == kDepotEntrySize);

void encodeEntry(const DepotEntry& entry, std::span<char, kDepotEntrySize> out);
// A sale quantity or sale date whose first byte is NUL (entries of older files) reads as zero digits.
DepotEntry decodeEntry(std::span<const char, kDepotEntrySize> in);

// The value of an amount field in cents: the first six characters are the integer part, the last two the
// decimals; reading stops at the first character that is no digit.
std::int64_t amountCents(const AmountField& field);
double amountValue(const AmountField& field);
// The field for a value in cents, clamped to what eight digits hold. Values above 99999.99 (quantities of
// converted old entries) fill the leading digit too and still read back.
AmountField amountField(std::int64_t cents);
// "0.00" for zero, else the integer part without leading zeros, a point and the two decimals.
std::string amountFieldText(const AmountField& field);

DatePart datePart(int value); // two digits with a leading zero
// The two digits of a part, or -1 when they are not two digits.
int datePartValue(const DatePart& part);

// "DD.MM.YY" as stored.
std::string dateText(const TradeSide& side);
// The day with its full year; nothing when the parts are no valid date.
std::optional<core::CalendarDay> sideDate(const TradeSide& side);
void setSideDate(TradeSide& side, const core::CalendarDay& day);

std::int64_t feeCents(const TradeSide& side); // the sum of the six fees
double feeValue(const TradeSide& side);       // the same in currency units

bool isSold(const DepotEntry& entry); // the sale quantity is not zero digits

// A new entry: every amount and date part zero digits, the texts empty.
DepotEntry emptyEntry();

} // namespace depots
