#pragma once
// The prices of one month or one year of a position, by day, whatever the evaluation period: the month and
// year views of the detail information.

#include "core/data_dir.h"
#include "core/file_status.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace evaluation {

enum class CalendarSpan {
    month, // slots 1 to 31: the days of the month
    year   // slots 1 to 366: the days of a year with 29 days in February, so 31 December is always 366
};

inline constexpr std::size_t kCalendarSlots = 367;

struct CalendarPrices {
    std::array<std::int32_t, kCalendarSlots> hundredths{};
    std::array<std::array<char, 6>, kCalendarSlots> dates{}; // DDMMYY as stored
    std::array<bool, kCalendarSlots> priced{};
};

// Every entry of the price file (up to the loop limit) whose month and year (year only for `year`) are those of
// `date` (DDMMYY) takes the slot of its day; a later entry of the same day replaces an earlier one. Entries that
// name no day of the calendar are left out. notFound without the file, ioError when it cannot be read; `out`
// is empty then.
core::FileStatus readCalendarPrices(const core::DataDir& dir, std::string_view fileName, CalendarSpan span,
                                    const std::array<char, 6>& date, CalendarPrices& out);

} // namespace evaluation
