#pragma once
// Price file operations by day: the dates of its first and last entries, and removing one day's entries.

#include "core/data_dir.h"
#include "core/dates.h"
#include "core/file_status.h"

#include <array>
#include <optional>
#include <string_view>

namespace positions {

// The six date characters DDMMYY an entry of `day` starts with; nothing for a day whose year the files cannot
// hold, since its two digits belong to a year that they can.
std::optional<std::array<char, 6>> entryDateKey(core::CalendarDay day);

// The date of the first (last) entry in file order; nothing for a missing or empty file or an entry whose
// date is not a valid date.
std::optional<core::CalendarDay> firstEntryDay(const core::DataDir& dir, std::string_view fileName);
std::optional<core::CalendarDay> lastEntryDay(const core::DataDir& dir, std::string_view fileName);

// Rewrites the price file without the entries of `day` (at most the loop limit of entries are seen); the file
// is deleted when no entry remains. notFound when the file does not exist.
core::FileStatus removeDayEntries(const core::DataDir& dir, std::string_view fileName, core::CalendarDay day);

} // namespace positions
