#pragma once
// One position's price history from a CSV answer, read with the CSV import's rules for the character set,
// the separator, the headers, dates and numbers. Three shapes are read: date and price ("Datum;Kurs",
// "Date,Open,High,Low,Close,Volume"), a row per day with the position's column ("Datum;ALPHA"), and a row
// per position and day, of which the position's rows are taken.

#include "core/dates.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quotes {

struct DayPrice {
    core::CalendarDay day;
    std::int64_t hundredths = 0;
    friend bool operator==(const DayPrice&, const DayPrice&) = default;
};

struct History {
    std::vector<DayPrice> prices; // in file order; rows without a price are left out
    std::string fault;            // UTF-8; not empty: the answer is no price history, and why
};

// `position`: the position's name (Windows-1252), for the shapes that name positions.
History readCsvHistory(std::string_view bytes, std::string_view position);

} // namespace quotes
