/*
 * Checks the calendar arithmetic: the century window, date validity, stepping a day within an
 * evaluation period, the choice of trading days, weekdays and the numeric day key. Most of it is
 * driven by tables whose rows hold the input and the expected outcome. Steps and validity report 0
 * for success and -1 otherwise, and a step changes the day it is given. Several expected values
 * differ from the real calendar on purpose of the rules tested here, so a row that looks odd still
 * fixes the behaviour.
 */
#include "core/century.h"
#include "core/dates.h"

#include "days.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using core::CalendarDay;
using core::EvaluationPeriod;

// The window runs from 1980 to 2079: 80 to 99 belong to the 1900s and 0 to 79 to the 2000s. Both
// directions are checked, so 79 gives 2079 and 2079 gives 79 again.
TEST(Century, TwoDigitYearsMeanTheWindow) {
    const std::vector<std::pair<int, int>> cases = {{80, 1980}, {93, 1993}, {99, 1999},
                                                    {0, 2000},  {26, 2026}, {79, 2079}};
    for (const auto& [yy, year] : cases) {
        EXPECT_EQ(core::fullYear(yy), year) << yy;
        EXPECT_EQ(core::twoDigitYear(year), yy) << year;
    }
}

struct ValidityCase {
    int day, month, year;
    int result;
};

void PrintTo(const ValidityCase& c, std::ostream* os) {
    *os << c.day << "." << c.month << "." << c.year;
}

class IsValidDate : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(IsValidDate, Checks) {
    const auto& c = GetParam();
    EXPECT_EQ(core::isValidDate(c.day, c.month, c.year), c.result);
}

// February has 29 days in any year here, so 29.2.1993 is valid although 1993 is no leap year,
// while 30.2.1992 is not. The rows for 31.12.1979 and 1.1.2080 lie just outside the accepted
// years.
INSTANTIATE_TEST_SUITE_P(Cases, IsValidDate,
                         ::testing::Values(ValidityCase{29, 2, 1993, 0}, ValidityCase{29, 2, 2026, 0},
                                           ValidityCase{30, 2, 1992, -1}, ValidityCase{31, 12, 1979, -1},
                                           ValidityCase{1, 1, 1980, 0}, ValidityCase{31, 12, 2079, 0},
                                           ValidityCase{1, 1, 2080, -1}, ValidityCase{0, 5, 1993, -1},
                                           ValidityCase{-1, 5, 1993, -1}, ValidityCase{1, 0, 1993, -1},
                                           ValidityCase{1, 13, 1993, -1}, ValidityCase{31, 4, 1993, -1},
                                           ValidityCase{30, 4, 1993, 0}, ValidityCase{31, 11, 2026, -1},
                                           ValidityCase{31, 1, 2026, 0}, ValidityCase{17, 12, 2026, 0}));

// The expected day holds even where the result is -1, because the step moves the day before it
// reports the end of the period.
struct StepCase {
    CalendarDay from;
    EvaluationPeriod period;
    CalendarDay to;
    int result;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << text(c.from) << " in " << text(c.period.from) << "-" << text(c.period.to);
}

constexpr EvaluationPeriod kOld{{1, 1, 1980}, {31, 12, 1999}};

class NextDay : public ::testing::TestWithParam<StepCase> {};

TEST_P(NextDay, Steps) {
    // The step works in place, so it gets a copy of the parameter, which is const.
    CalendarDay d = GetParam().from;
    EXPECT_EQ(core::nextDay(d, GetParam().period), GetParam().result);
    EXPECT_EQ(d, GetParam().to);
}

// Arriving on the last day of the period already gives -1: from 30.12.1999 the day becomes
// 31.12.1999 and the result is -1, although that day belongs to the period. A loop that goes on
// only while the result is 0 therefore leaves its body unrun for the last day.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextDay,
    ::testing::Values(StepCase{day(28, 2, 1993), kOld, day(1, 3, 1993), 0},
                      StepCase{day(28, 2, 1992), kOld, day(29, 2, 1992), 0},
                      StepCase{day(28, 2, 2000), core::kWholePeriod, day(29, 2, 2000), 0},
                      StepCase{day(30, 4, 1993), kOld, day(1, 5, 1993), 0},
                      StepCase{day(30, 12, 1999), kOld, day(31, 12, 1999), -1},
                      StepCase{day(31, 12, 1999), kOld, day(1, 1, 2000), -1},
                      StepCase{day(31, 12, 1999), core::kWholePeriod, day(1, 1, 2000), 0},
                      StepCase{day(30, 12, 2079), core::kWholePeriod, day(31, 12, 2079), -1},
                      // a period ending early in January: the next day of late December is still inside
                      StepCase{day(29, 12, 2025), {{1, 1, 1980}, {6, 1, 2026}}, day(30, 12, 2025), 0}));

class PreviousDay : public ::testing::TestWithParam<StepCase> {};

TEST_P(PreviousDay, Steps) {
    CalendarDay d = GetParam().from;
    EXPECT_EQ(core::previousDay(d, GetParam().period), GetParam().result);
    EXPECT_EQ(d, GetParam().to);
}

// Backwards the bound works differently: arriving on the first day, from 2.1.1980 to 1.1.1980,
// still gives 0, and -1 comes only with the step to 31.12.1979.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreviousDay,
    ::testing::Values(StepCase{day(1, 1, 1980), kOld, day(31, 12, 1979), -1},
                      StepCase{day(2, 1, 1980), kOld, day(1, 1, 1980), 0},
                      StepCase{day(1, 3, 1993), kOld, day(28, 2, 1993), 0},
                      StepCase{day(1, 3, 2000), core::kWholePeriod, day(29, 2, 2000), 0},
                      StepCase{day(1, 5, 1993), kOld, day(30, 4, 1993), 0},
                      StepCase{day(1, 1, 2000), core::kWholePeriod, day(31, 12, 1999), 0},
                      StepCase{day(1, 6, 1990), {{1, 6, 1990}, {31, 12, 1995}}, day(31, 5, 1990), -1},
                      // a period starting on 31 December: 6 January afterwards is inside
                      StepCase{day(7, 1, 2026), {{31, 12, 2025}, {31, 12, 2079}}, day(6, 1, 2026), 0}));

struct DisplayCase {
    CalendarDay given;
    CalendarDay displayed;
    CalendarDay previous;
};

void PrintTo(const DisplayCase& c, std::ostream* os) {
    *os << text(c.given);
}

class SetDisplayedDay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(SetDisplayedDay, SkipsWeekends) {
    const core::TradingDays days = core::setDisplayedDay(GetParam().given);
    EXPECT_EQ(days.displayedDay, GetParam().displayed);
    EXPECT_EQ(days.previousTradingDay, GetParam().previous);
}

// Saturday moves forward to Monday but Sunday moves back to Friday, so 6.3.1993 is shown as the
// 8th and 7.3.1993 as the 5th. The previous trading day is counted from the day shown and skips
// the weekend too. Holidays are not skipped: for 2.1.2027 it is New Year's Day, a Friday. It may
// also fall before 1980.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetDisplayedDay,
    ::testing::Values(DisplayCase{day(6, 3, 1993), day(8, 3, 1993), day(5, 3, 1993)},       // Saturday
                      DisplayCase{day(7, 3, 1993), day(5, 3, 1993), day(4, 3, 1993)},       // Sunday
                      DisplayCase{day(8, 3, 1993), day(8, 3, 1993), day(5, 3, 1993)},       // Monday
                      DisplayCase{day(10, 3, 1993), day(10, 3, 1993), day(9, 3, 1993)},     // Wednesday
                      DisplayCase{day(1, 1, 1980), day(1, 1, 1980), day(31, 12, 1979)},     // Tuesday
                      DisplayCase{day(17, 12, 2026), day(17, 12, 2026), day(16, 12, 2026)}, // Thursday
                      DisplayCase{day(1, 3, 2026), day(27, 2, 2026), day(26, 2, 2026)},     // Sunday after February
                      DisplayCase{day(1, 3, 2000), day(1, 3, 2000), day(29, 2, 2000)},      // Wednesday, leap year
                      DisplayCase{day(2, 1, 2027), day(4, 1, 2027), day(1, 1, 2027)}));     // Saturday after new year

// The numbers count from Monday as 1, which makes Thursday 4 and Saturday 6.
TEST(Weekday, KnownDays) {
    EXPECT_EQ(core::weekday(day(1, 1, 2000)), 6);
    EXPECT_EQ(core::weekday(day(17, 12, 2026)), 4);
    EXPECT_EQ(core::weekday(day(29, 2, 2000)), 2);
    EXPECT_EQ(core::weekday(day(1, 3, 2079)), 3);
}

// February counts 29 days in whatever year, so 1 March is day 61 (31 + 29 + 1). A month outside 1
// to 12 adds nothing, and the day comes back alone.
TEST(DayOfYear, CountsAsInALeapYear) {
    const std::vector<std::tuple<int, int, int>> cases = {{1, 1, 1},     {31, 1, 31}, {29, 2, 60}, {1, 3, 61},
                                                          {31, 12, 366}, {15, 0, 15}, {15, 13, 15}};
    for (const auto& [d, m, expected] : cases) {
        EXPECT_EQ(core::dayOfYear(d, m), expected) << d << "." << m;
    }
}

// The keys follow year * 365 + month * 31 + day. For 5.3.1993 that is 727445 + 93 + 5 = 727543.
TEST(DayKey, KnownKeysUseTheFullYear) {
    const std::vector<std::pair<CalendarDay, std::int32_t>> cases = {
        {day(1, 1, 1900), 693532}, {day(5, 3, 1993), 727543}, {day(17, 12, 2026), 739879}, {day(29, 2, 2000), 730091}};
    for (const auto& [date, key] : cases) {
        EXPECT_EQ(core::dayKey(date), key) << date.day << "." << date.month << "." << date.year;
    }
}

TEST(DayKey, FollowsTheCalendarWithinAYearButNotAcrossItsEnd) {
    for (const int year : {1999, 2000}) {
        CalendarDay previous = day(1, 1, year);
        // The condition itself makes the step, so the body sees two neighbouring days. The loop
        // ends once the step leaves the year, before a key of the next year is compared.
        for (CalendarDay next = previous; core::nextDay(next, core::kWholePeriod) == 0 && next.year == year;) {
            EXPECT_LT(core::dayKey(previous), core::dayKey(next)) << next.day << "." << next.month << "." << year;
            previous = next;
        }
    }
    // A month counts 31 keys whatever its length, a year only 365: the last days of December key above the
    // first of January.
    EXPECT_GT(core::dayKey(day(31, 12, 1999)), core::dayKey(day(1, 1, 2000)));
    // 31.12.1999 has key 730038, which is above 730032 for 1.1.2000 but below 730063 for 1.2.2000.
    // The overlap ends within January.
    EXPECT_LT(core::dayKey(day(31, 12, 1999)), core::dayKey(day(1, 2, 2000)));
}

// The year has to decide first, then the month, then the day. Comparing days or months first would
// put 1.1.2000 ahead of 31.12.1999.
TEST(CalendarOrder, YearsOfBothCenturiesSort) {
    std::vector<CalendarDay> days = {day(1, 1, 2000), day(31, 12, 1999), day(17, 12, 2026), day(5, 3, 1993),
                                     day(6, 3, 1993)};
    std::sort(days.begin(), days.end());
    EXPECT_EQ(days, (std::vector<CalendarDay>{day(5, 3, 1993), day(6, 3, 1993), day(31, 12, 1999), day(1, 1, 2000),
                                              day(17, 12, 2026)}));
}

} // namespace
