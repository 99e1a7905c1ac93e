/*
 * Checks whether a date lies in an evaluation period, and the key that stands behind such
 * comparisons. The check takes two-digit years and gives 0 inside, bounds included, and -1
 * outside, while the key takes the full year.
 */
#include "core/period.h"

#include <gtest/gtest.h>

namespace {

using core::EvaluationPeriod;

struct PeriodCase {
    int day, month, yy;
    EvaluationPeriod period;
    int result;
};

constexpr EvaluationPeriod kNineties{{1, 1, 1990}, {31, 12, 1995}};
constexpr EvaluationPeriod kMidMonths{{15, 3, 1999}, {15, 2, 2000}};
// Starts on a 1st after a 31-day month and ends on a 31st, so both bounds share a key with the day
// just outside.
constexpr EvaluationPeriod kFebToJuly{{1, 2, 1990}, {31, 7, 1995}};

void PrintTo(const PeriodCase& c, std::ostream* os) {
    *os << c.day << "." << c.month << "." << c.yy;
}

class IsInPeriod : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(IsInPeriod, Decides) {
    const auto& c = GetParam();
    EXPECT_EQ(core::isInPeriod(c.day, c.month, c.yy, c.period), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsInPeriod,
    ::testing::Values(PeriodCase{1, 1, 90, kNineties, 0}, PeriodCase{31, 12, 95, kNineties, 0},
                      PeriodCase{15, 6, 93, kNineties, 0}, PeriodCase{30, 12, 89, kNineties, -1},
                      PeriodCase{2, 1, 96, kNineties, -1},
                      // within a year the 31st and the next 1st share a key: both just outside count as inside
                      PeriodCase{31, 1, 90, kFebToJuly, 0}, PeriodCase{1, 8, 95, kFebToJuly, 0},
                      PeriodCase{30, 1, 90, kFebToJuly, -1}, PeriodCase{2, 8, 95, kFebToJuly, -1},
                      // across a year end they do not
                      PeriodCase{31, 12, 89, kNineties, -1}, PeriodCase{1, 1, 96, kNineties, -1},
                      PeriodCase{14, 3, 99, kMidMonths, -1}, PeriodCase{15, 3, 99, kMidMonths, 0},
                      PeriodCase{31, 12, 99, kMidMonths, 0}, PeriodCase{1, 1, 0, kMidMonths, 0},
                      PeriodCase{15, 2, 0, kMidMonths, 0}, PeriodCase{16, 2, 0, kMidMonths, -1},
                      // two-digit years below 80 are 20yy
                      PeriodCase{17, 12, 26, core::kWholePeriod, 0}, PeriodCase{17, 12, 26, kNineties, -1},
                      PeriodCase{1, 1, 80, core::kWholePeriod, 0}, PeriodCase{31, 12, 79, core::kWholePeriod, 0}));

// The key is year * 365 + month * 30 + day. 31 January gives 30 + 31 = 61 and 1 February 60 + 1 =
// 61. At the year's end 31 December gives 391, while the next 1 January gives 365 + 31 = 396, so
// those two stay apart.
TEST(PeriodKey, UsesMonthsOfThirtyDays) {
    EXPECT_EQ(core::periodKey(5, 3, 1993), 1993 * 365 + 90 + 5);
    EXPECT_EQ(core::periodKey(31, 1, 2026), core::periodKey(1, 2, 2026));
}

} // namespace
