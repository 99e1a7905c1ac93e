#pragma once

#include <compare>
#include <cstdint>

namespace core {

struct CalendarDay {
    std::int16_t day = 0;
    std::int16_t month = 0;
    std::int16_t year = 0; // four digits

    friend constexpr bool operator==(const CalendarDay&, const CalendarDay&) = default;
    // Chronological order.
    friend constexpr std::strong_ordering operator<=>(const CalendarDay& a, const CalendarDay& b) {
        if (a.year != b.year) {
            return a.year <=> b.year;
        }
        if (a.month != b.month) {
            return a.month <=> b.month;
        }
        return a.day <=> b.day;
    }
};

struct EvaluationPeriod {
    CalendarDay from;
    CalendarDay to;
    friend constexpr bool operator==(const EvaluationPeriod&, const EvaluationPeriod&) = default;
};

// The whole range of dates the files can hold; also the shipped evaluation period.
inline constexpr EvaluationPeriod kWholePeriod{{1, 1, 1980}, {31, 12, 2079}};

// 0 when valid, -1 otherwise; valid years are those a two-digit year can stand for. February has 29 days in
// every year here; the day arithmetic below knows leap years.
int isValidDate(int day, int month, int year);

// Whether the day exists in that month and year (29 February only in leap years) within the years the files
// can hold. Typed dates must pass this; dates already in files are read by `isValidDate`.
bool isCalendarDay(int day, int month, int year);

// Steps one day forward (backward); the day changes in every case. -1 when the new day is the period's last
// day or lies beyond the period's end (before the period's start), else 0.
int nextDay(CalendarDay& day, const EvaluationPeriod& period);
int previousDay(CalendarDay& day, const EvaluationPeriod& period);

struct TradingDays {
    CalendarDay displayedDay;
    CalendarDay previousTradingDay;
};

// A Saturday moves to the following Monday, a Sunday to the preceding Friday; the previous trading day
// skips the weekend.
TradingDays setDisplayedDay(CalendarDay day);

// 0 = Sunday .. 6 = Saturday, Gregorian calendar.
int weekday(CalendarDay day);

// Day number within the year, counted as in a leap year (1 March is day 61).
int dayOfYear(int day, int month);

// month * 31 + day + year * 365 with the full year; not strictly increasing across a year end.
std::int32_t dayKey(CalendarDay day);

} // namespace core
