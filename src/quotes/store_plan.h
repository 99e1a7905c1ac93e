#pragma once
// Storing fetched prices as the price entry stores typed ones (no sign): the new content of each price file
// is formed first, then all files are written in one change that a crash leaves done or not done.

#include "core/data_dir.h"
#include "core/dates.h"
#include "core/file_status.h"
#include "quotes/csv_history.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quotes {

// The last day the price file holds a price for; nothing for a missing or empty file. `status` is ok or
// notFound unless the file cannot be read.
std::optional<core::CalendarDay> lastStoredDay(const core::DataDir& dir, std::string_view priceFile,
                                               core::FileStatus& status);

// The first day a fetch asks for: the day after the last stored one, or `kFirstFetchDays` before today for
// a position without prices.
inline constexpr int kFirstFetchDays = 90;
core::CalendarDay firstMissingDay(const std::optional<core::CalendarDay>& lastStored, const core::CalendarDay& today);

struct FilePlan {
    std::string priceFile; // Windows-1252
    std::string content;   // the whole new file
    std::size_t added = 0;
    std::size_t replaced = 0;
};

// The price file with the fetched prices up to `today`: a day without a price gets one; a day that has one
// keeps it unless `replace`. Days the price files cannot hold are left out. Nothing, with `fault` (German),
// when the file cannot be read or is full; a plan with nothing added or replaced when no day is new.
std::optional<FilePlan> planPriceFile(const core::DataDir& dir, std::string_view priceFile,
                                      std::span<const DayPrice> prices, const core::CalendarDay& today, bool replace,
                                      std::string& fault);

// Writes every plan that changes its file, all or nothing.
core::FileStatus commitPlans(const core::DataDir& dir, std::span<const FilePlan> plans);

} // namespace quotes
