#pragma once
// Dates are typed into three fields of two characters (day, month, two-digit year) under "TT.MM.JJ".

#include "core/dates.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

inline constexpr int kDateFieldLength = 2;

struct DateFieldTexts {
    std::string day;
    std::string month;
    std::string year;
};

// The day the three fields name, or nothing when a field holds no unsigned number or the day does not exist
// (29.02 outside leap years, 31.04, day 0, month 13).
// The year goes through the century window.
std::optional<CalendarDay> readDateFields(std::string_view day, std::string_view month, std::string_view year);

// The texts that show `day` in the three fields; the year as two digits.
DateFieldTexts dateFieldTexts(const CalendarDay& day);

} // namespace core
