#pragma once
// Prices, fees and sums of the depot dialogs and lists as text. The price form of the number texts holds
// five integer digits and the sum form nine; a depot value can be larger, and is then written in full.

#include "positions/number_format.h"

#include <string>

namespace depots {

// formatPrice; from 100000 on the value with all its integer digits and two decimals, rounded.
void appendPrice(double value, std::string& buffer, positions::Padding mode);
std::string priceText(double value, positions::Padding mode = positions::Padding::none);

// formatAmount; from 10^9 on the same in full.
void appendSum(double value, std::string& buffer, positions::Padding mode);
std::string sumText(double value, positions::Padding mode = positions::Padding::none);

} // namespace depots
