/*
 * Checks calendar days, steps through them and derives weekday, day of the year and day key.
 * Stepping and strict checking use real month lengths, whereas the lenient check and the day of
 * the year count every February as 29 days. Longer shifts are repeated single steps, and the
 * choice of trading days builds on these and on the weekday.
 */
#include "core/dates.h"

#include "core/century.h"

#include <array>

namespace core {
namespace {

// Cumulative lengths of a leap year: March starts after 31 + 29 = 60 days.
constexpr std::array<int, 12> kDaysBeforeMonth = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

bool isLeapYear(int year) {
    // Sufficient for 1980..2079, where the only century year, 2000, is a leap year.
    return year % 4 == 0;
}

int monthLength(int month, int year, bool everyFebruaryLong) {
    switch (month) {
    case 2:
        return everyFebruaryLong || isLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        // Any other number also lands here, so callers check the month range themselves.
        return 31;
    }
}

void stepForward(CalendarDay& d) {
    if (d.day + 1 <= monthLength(d.month, d.year, false)) {
        ++d.day;
        return;
    }
    d.day = 1;
    if (++d.month > 12) {
        d.month = 1;
        ++d.year;
    }
}

void stepBackward(CalendarDay& d) {
    if (d.day > 1) {
        --d.day;
        return;
    }
    const int previousMonth = d.month == 1 ? 12 : d.month - 1;
    // Uses the year before it is decremented; that is harmless, since only December crosses the
    // year and its length is fixed.
    d.day = static_cast<std::int16_t>(monthLength(previousMonth, d.year, false));
    if (--d.month < 1) {
        d.month = 12;
        --d.year;
    }
}

CalendarDay shifted(CalendarDay d, int days) {
    for (; days > 0; --days) {
        stepForward(d);
    }
    for (; days < 0; ++days) {
        stepBackward(d);
    }
    return d;
}

} // namespace

int isValidDate(int day, int month, int year) {
    if (year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1 ||
        day > monthLength(month, year, true)) {
        return -1;
    }
    return 0;
}

bool isCalendarDay(int day, int month, int year) {
    // 29.02.2001 passes isValidDate() and fails here.
    return isValidDate(day, month, year) == 0 && day <= monthLength(month, year, false);
}

// Bounds compare whole dates in calendar order: the day key would stop a step back from 7 January when the
// period starts on 31 December.
int nextDay(CalendarDay& day, const EvaluationPeriod& period) {
    stepForward(day);
    return day >= period.to ? -1 : 0;
}

int previousDay(CalendarDay& day, const EvaluationPeriod& period) {
    stepBackward(day);
    return day < period.from ? -1 : 0;
}

int weekday(CalendarDay day) {
    // Zeller-style count with March as the first month of the year.
    int year = day.year;
    int month = day.month;
    if (month < 3) {
        month += 12;
        --year;
    }
    // 1 January 2000 counts as month 13 of 1999: 1 + 36 + 1999 + 499 - 19 + 4 = 2520, divisible by
    // 7, hence a Saturday; the shift below makes that 6.
    const int days = day.day + (13 * (month + 1)) / 5 + year + year / 4 - year / 100 + year / 400;
    return (days + 6) % 7; // days % 7 counts from Saturday
}

TradingDays setDisplayedDay(CalendarDay day) {
    switch (weekday(day)) {
    case 0:
        // Sunday shows Friday, with Thursday before it.
        return {shifted(day, -2), shifted(day, -3)};
    case 1:
        return {day, shifted(day, -3)};
    case 6:
        // Saturday shows Monday; the trading day before that is Friday, one day back from the
        // Saturday passed in.
        return {shifted(day, 2), shifted(day, -1)};
    default:
        return {day, shifted(day, -1)};
    }
}

int dayOfYear(int day, int month) {
    if (month < 1 || month > 12) {
        return day; // a garbled month in a file must not read outside the table
    }
    return day + kDaysBeforeMonth[static_cast<std::size_t>(month - 1)];
}

std::int32_t dayKey(CalendarDay day) {
    // 31 December 2000 gives 730403 but 1 January 2001 only 730397, so keys do not order days
    // across a year end.
    return day.month * 31 + day.day + day.year * 365;
}

} // namespace core
