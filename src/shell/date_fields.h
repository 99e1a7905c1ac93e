#pragma once
// Dates are typed into three fields of two characters (day, month, two-digit year) under "TT.MM.JJ".

#include "shell/dates.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

inline constexpr int kDateFieldLength = 2;

struct DateFieldTexts {
    std::string day;
    std::string month;
    std::string year;
};

// The day the three fields name, or nothing when a field holds no unsigned number or the date is invalid.
// The year goes through the century window.
std::optional<CalendarDay> readDateFields(std::string_view day, std::string_view month, std::string_view year);

// The texts that show `day` in the three fields; the year as two digits.
DateFieldTexts dateFieldTexts(const CalendarDay& day);

// What a period's start and end are compared by: full year * 365 + month * 30 + day. The 30-day months make
// the 31st of a month and the 1st of the next compare equal.
std::int32_t periodCheckKey(const CalendarDay& day);

} // namespace shell
