/*
 * Computes the fees of a trade from rate texts and builds the texts a rate can be chosen from.
 */
#include "depots/trade_fees.h"

#include "core/fixed_text.h"

#include <cstdlib>

namespace depots {
namespace {

constexpr int kLargestUnits = 19;
constexpr int kHundredthsStep = 5;

} // namespace

double rateValue(const std::array<char, 6>& text) {
    // strtod needs a terminated string, hence the std::string. A text without a leading number
    // gives 0.
    return std::strtod(std::string(core::fieldText(text)).c_str(), nullptr);
}

TradeFees computeTradeFees(const core::PersistedSettings& rates, Side side, double price, double quantity) {
    const bool purchase = side == Side::purchase;
    const double value = price * quantity;
    // 100 pieces at 50 are worth 5000: a commission rate of 1.00 costs 50, a brokerage rate of
    // 0.80 costs 4.
    return {value * rateValue(purchase ? rates.purchaseCommission : rates.saleCommission) / 100,
            value * rateValue(purchase ? rates.purchaseBrokerage : rates.saleBrokerage) / 1000,
            value * rateValue(purchase ? rates.purchaseTurnoverTax : rates.saleTurnoverTax) / 1000};
}

std::vector<std::string> rateChoices() {
    std::vector<std::string> choices;
    // Below 10 the hundredths need a leading zero: 5 gives 0.05, not 0.5.
    for (int units = 0; units <= kLargestUnits; ++units)
        for (int hundredths = 0; hundredths < 100; hundredths += kHundredthsStep)
            choices.push_back(std::to_string(units) + (hundredths < 10 ? ".0" : ".") + std::to_string(hundredths));
    return choices;
}

} // namespace depots
