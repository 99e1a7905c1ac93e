#pragma once
// The dates of a depot entry as typed into three fields of two characters (day, month, two-digit year).

#include "depots/depot_entry.h"

#include <optional>
#include <string_view>

namespace depots {

struct DateParts {
    DatePart day;
    DatePart month;
    DatePart year;
};

// A purchase date must be a valid date; two-digit years go through the century window (80 to 99 are
// 1980 to 1999, 00 to 79 are 2000 to 2079).
std::optional<DateParts> purchaseDateParts(std::string_view day, std::string_view month, std::string_view year);

// A sale date: each part a number; unless the day is 0 (not sold yet), a valid date as for a purchase.
std::optional<DateParts> saleDateParts(std::string_view day, std::string_view month, std::string_view year);

} // namespace depots
