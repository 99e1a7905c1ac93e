#pragma once
// Price file operations by day: the dates of its first and last entries, and removing one day's entries.

#include "shell/data_dir.h"
#include "shell/dates.h"
#include "shell/file_status.h"

#include <array>
#include <optional>
#include <string_view>

namespace positions {

// The six date characters DDMMYY an entry of `day` starts with; nothing for a day whose year the files cannot
// hold, since its two digits belong to a year that they can.
std::optional<std::array<char, 6>> entryDateKey(shell::CalendarDay day);

// The date of the first (last) entry in file order; nothing for a missing or empty file or an entry whose
// date is not a valid date.
std::optional<shell::CalendarDay> firstEntryDay(const shell::DataDir& dir, std::string_view fileName);
std::optional<shell::CalendarDay> lastEntryDay(const shell::DataDir& dir, std::string_view fileName);

// Rewrites the price file without the entries of `day` (at most the loop limit of entries are seen); the file
// is deleted when no entry remains. notFound when the file does not exist.
shell::FileStatus removeDayEntries(const shell::DataDir& dir, std::string_view fileName, shell::CalendarDay day);

} // namespace positions
