/*
 * Checks how prices and amounts are turned into text with two decimals. Both parameterised suites
 * share one case type and append the formatted value to a buffer, then compare the whole buffer.
 * The two functions differ in two ways the cases pin down: prices are padded to eight characters
 * and amounts to twelve, and larger prices have their third decimal cut where amounts are rounded.
 */
#include "positions/number_format.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using positions::Padding;

struct FormatCase {
    double value;
    Padding mode;
    const char* text;
};

// GoogleTest finds this function through the argument's namespace and uses it to show a case in
// its messages. It must keep this name and signature, or the case would be printed as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.value << " mode " << static_cast<int>(c.mode);
}

class FormatPrice : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatPrice, Text) {
    // The leading character shows that the text is appended and that what the buffer already held
    // is kept, also where padding is put in front of the number.
    std::string buffer = "<";
    positions::formatPrice(GetParam().value, buffer, GetParam().mode);
    EXPECT_EQ(buffer, std::string("<") + GetParam().text);
}

constexpr Padding kU = Padding::underscores;
constexpr Padding kN = Padding::none;
constexpr Padding kZ = Padding::zeros;

// 12.346 is rounded to 12.35, but 123.456 is cut to 123.45, because the handling of the third
// decimal depends on the size of the price. Padding fills up to eight characters: 1.5 becomes
// ____1.50 or 00001.50, and 12345.67 already fills the width.
INSTANTIATE_TEST_SUITE_P(Examples, FormatPrice,
                         ::testing::Values(FormatCase{123.456, kN, "123.45"}, FormatCase{12.346, kN, "12.35"},
                                           FormatCase{0.05, kN, "0.05"}, FormatCase{0, kN, "0.00"},
                                           FormatCase{1.5, kU, "____1.50"}, FormatCase{1.5, kZ, "00001.50"},
                                           FormatCase{0.5, kN, "0.50"}, FormatCase{99999.99, kZ, "99999.99"},
                                           FormatCase{123.45, kZ, "00123.45"}, FormatCase{12345.67, kU, "12345.67"}));

// Values just below and above each change in the number of significant digits, where a wrong limit
// would show first. For example 99.996 still rounds up to 100.00, while 100.009 is cut to 100.00.
// In the last case eight significant digits leave 1234567.9, and a zero fills the second decimal.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, FormatPrice,
    ::testing::Values(
        // below 0.1 a leading 1 is added and replaced again
        FormatCase{0.01, kN, "0.01"}, FormatCase{0.094, kN, "0.09"}, FormatCase{0.0999, kN, "0.10"},
        FormatCase{0.1, kN, "0.10"}, FormatCase{0.123, kU, "____0.12"},
        // two significant digits below 1
        FormatCase{0.999, kN, "1.00"}, FormatCase{0.285, kN, "0.28"}, // 0.285 is 0.28499.. in binary
        // three up to 10, rounded
        FormatCase{1.005, kN, "1.00"}, // 1.00499.. in binary
        FormatCase{1.006, kN, "1.01"}, FormatCase{9.999, kN, "10.00"}, FormatCase{10, kN, "10.00"},
        FormatCase{2, kU, "____2.00"},
        // four above 10, rounded
        FormatCase{10.001, kN, "10.00"}, FormatCase{10.006, kN, "10.01"}, FormatCase{99.996, kN, "100.00"},
        FormatCase{100, kN, "100.00"},
        // six above 100: the third decimal is cut, not rounded
        FormatCase{100.009, kN, "100.00"}, FormatCase{999.999, kN, "999.99"}, FormatCase{1000, kN, "1000.00"},
        // seven above 1000, eight above 10000
        FormatCase{1000.009, kN, "1000.00"}, FormatCase{1234.5678, kU, "_1234.56"}, FormatCase{10000.5, kN, "10000.50"},
        FormatCase{12345.678, kZ, "12345.67"},
        // six digits in front of the point: nothing is cut and nothing is padded
        FormatCase{123456.78, kU, "123456.78"}, FormatCase{1234567.891, kN, "1234567.90"}));

// The sign counts towards the width of eight. Underscores go in front of it, but zeros go between
// the sign and the digits, so that -0001.50 still reads as a number.
INSTANTIATE_TEST_SUITE_P(Negative, FormatPrice,
                         ::testing::Values(FormatCase{-1.5, kU, "___-1.50"}, FormatCase{-1.5, kZ, "-0001.50"},
                                           FormatCase{-0.05, kN, "-0.05"}));

// Values that are not a number or are infinite come out as zero, with the usual padding.
INSTANTIATE_TEST_SUITE_P(NotFinite, FormatPrice,
                         ::testing::Values(FormatCase{std::nan(""), kU, "____0.00"}, FormatCase{HUGE_VAL, kN, "0.00"}));

class FormatAmount : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatAmount, Text) {
    std::string buffer = "<";
    positions::formatAmount(GetParam().value, buffer, GetParam().mode);
    EXPECT_EQ(buffer, std::string("<") + GetParam().text);
}

// The width here is twelve, so 1.5 with zeros becomes 000000001.50. Rounding may add a digit in
// front of the point: 99999.995 becomes 100000.00. Compare 123.456, which is 123.46 here but
// 123.45 as a price.
INSTANTIATE_TEST_SUITE_P(Cases, FormatAmount,
                         ::testing::Values(FormatCase{1234567.891, kU, "__1234567.89"},
                                           FormatCase{0, kU, "________0.00"}, FormatCase{0.05, kN, "0.05"},
                                           FormatCase{1.5, kZ, "000000001.50"}, FormatCase{12.346, kN, "12.35"},
                                           // rounded half up where the cut of the price text would drop the digit
                                           FormatCase{123.456, kN, "123.46"}, FormatCase{123.454, kN, "123.45"},
                                           FormatCase{123.455, kN, "123.46"}, FormatCase{1000.005, kN, "1000.01"},
                                           FormatCase{1000.004, kN, "1000.00"}, FormatCase{99999.995, kN, "100000.00"},
                                           FormatCase{99999.99, kN, "99999.99"}, FormatCase{100000, kN, "100000.00"},
                                           FormatCase{100000.125, kN, "100000.13"},
                                           FormatCase{1000000.004, kN, "1000000.00"},
                                           FormatCase{9999999.995, kN, "10000000.00"},
                                           FormatCase{123456789.126, kU, "123456789.13"},
                                           FormatCase{999999999.994, kN, "999999999.99"},
                                           // ten digits in front of the point: the text is taken as converted
                                           FormatCase{1234567890.12, kN, "1234567890.12"}));

} // namespace
