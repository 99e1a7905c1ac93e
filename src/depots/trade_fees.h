#pragma once
// The fees a purchase or a sale costs: commission in per cent of the trade's value, brokerage and exchange
// turnover tax in per mille, each with its own rate for purchases and for sales. The rates are texts of the
// lasting settings, read as numbers whenever a fee is computed.

#include "core/persisted_settings.h"

#include <array>
#include <string>
#include <vector>

namespace depots {

enum class Side { purchase, sale };

struct TradeFees {
    double commission = 0;
    double brokerage = 0;
    double turnoverTax = 0;
};

// value = price x quantity; commission = value x rate / 100; brokerage and tax = value x rate / 1000. No
// minimum charge, no rounding: the dialogs show the fees with two decimals.
TradeFees computeTradeFees(const core::PersistedSettings& rates, Side side, double price, double quantity);

// A rate text read as a number: leading digits with at most one point; anything else ends it.
double rateValue(const std::array<char, 6>& text);

// What the rate lists offer: 0.00 to 19.95 in steps of 0.05 (400 texts).
std::vector<std::string> rateChoices();

} // namespace depots
