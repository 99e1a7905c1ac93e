/*
 * Checks the money side of a trade: reading typed amounts into cents, computing fees from the
 * rates in the settings, and writing amounts as text. Typed input is compared in whole cents
 * together with its refusal number, while fees are computed as floating point and mostly compared
 * through priceText(), that is, after rounding to cents.
 */
#include "core/fixed_text.h"
#include "depots/amount_input.h"
#include "depots/money_text.h"
#include "depots/trade_fees.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace depots {
namespace {

TEST(AmountInput, TypedTextsAreReadOrRefused) {
    // A refusal of 0 means accepted; a refused text leaves the cents at 0. In these cases 608 goes
    // with an empty text, 605 with a wrong character or a second separator, and 606 with too large
    // a number. "99999.999" is still accepted because its third decimal is cut, which leaves the
    // largest amount.
    const struct {
        const char* typed;
        int refusal;
        std::int64_t cents;
    } cases[] = {
        {"12,5", 0, 1250},
        {"12.345", 0, 1234}, // the third decimal is cut, not rounded
        {"99999.99", 0, 9'999'999},
        {"0", 0, 0},
        {"1.2.3", 605, 0}, // one separator at most
        {"1..5", 605, 0},
        {"1.2,5", 605, 0},
        {"0,05", 0, 5},
        {"", 608, 0},
        {"1e3", 605, 0},
        {"-5", 605, 0},
        {"12 ", 605, 0},
        {"100000", 606, 0},
        {"99999.999", 0, 9'999'999},
    };
    for (const auto& c : cases) {
        const AmountInput input = parseAmountInput(c.typed);
        EXPECT_EQ(input.refusal, c.refusal) << c.typed;
        EXPECT_EQ(input.cents, c.cents) << c.typed;
    }
}

TEST(TradeFees, ShippedRatesForAPurchaseAndASale) {
    const core::PersistedSettings shipped = core::shippedSettings();
    // The turnover is 250.00 x 100 = 25,000, so the fees correspond to 1, 0.06 and 0.25 per cent.
    // The sale below turns over 6,000 and pays 0.5 per cent commission only.
    const TradeFees bought = computeTradeFees(shipped, Side::purchase, 250.00, 100);
    EXPECT_EQ(priceText(bought.commission), "250.00");
    EXPECT_EQ(priceText(bought.brokerage), "15.00");
    EXPECT_EQ(priceText(bought.turnoverTax), "62.50");
    const TradeFees sold = computeTradeFees(shipped, Side::sale, 60.00, 100);
    EXPECT_EQ(priceText(sold.commission), "30.00");
    EXPECT_EQ(sold.brokerage + sold.turnoverTax, 0);
}

TEST(TradeFees, RatesAreReadWhenUsed) {
    core::PersistedSettings rates = core::shippedSettings();
    core::setFieldText(rates.purchaseCommission, "12.35", 1);
    core::setFieldText(rates.purchaseBrokerage, "x", 1); // no number: no fee
    // A turnover of 10 x 10 = 100 makes the commission equal to its rate in per cent.
    const TradeFees fees = computeTradeFees(rates, Side::purchase, 10, 10);
    EXPECT_DOUBLE_EQ(fees.commission, 12.35);
    EXPECT_EQ(fees.brokerage, 0);
}

TEST(TradeFees, RateChoicesRunInStepsOfFiveHundredths) {
    const std::vector<std::string> choices = rateChoices();
    // 400 choices from 0.00 in steps of 0.05 end at 399 x 0.05 = 19.95.
    ASSERT_EQ(choices.size(), 400u);
    EXPECT_EQ(choices.front(), "0.00");
    EXPECT_EQ(choices[1], "0.05");
    EXPECT_EQ(choices.back(), "19.95");
    EXPECT_NE(std::ranges::find(choices, "12.35"), choices.end());
}

TEST(MoneyText, ValuesBeyondTheNumberFormsAreShownInFull) {
    EXPECT_EQ(priceText(99999.99), "99999.99");
    EXPECT_EQ(priceText(123456.78), "123456.78");
    EXPECT_EQ(priceText(9999999800.0001), "9999999800.00");
    EXPECT_EQ(sumText(999999999.99), "999999999.99");
    // This text has 13 characters, one more than the padded form below, and must not be cut; the
    // half cent rounds up.
    EXPECT_EQ(sumText(1234567890.125), "1234567890.13");
    EXPECT_EQ(sumText(12.5, positions::Padding::underscores), "_______12.50");
}

} // namespace
} // namespace depots
