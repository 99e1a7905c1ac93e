#pragma once
// The entry file of a depot (its name from entryFileName): one DepotEntry per purchase, in the order they
// were stored. Every change rewrites the file whole, so that a crash leaves the old or the new content;
// a change the file cannot take (a read error, more entries than a loop takes) leaves it as it was.

#include "core/data_dir.h"
#include "core/file_status.h"
#include "depots/depot_entry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace depots {

// File size / 298; 0 when the file is missing.
std::int32_t entryCount(const core::DataDir& dir, std::string_view entryFile);

// The entry at 0-based `index`; nothing when the file is missing or holds no whole entry there.
std::optional<DepotEntry> readEntry(const core::DataDir& dir, std::string_view entryFile, std::int32_t index);

// Every entry in file order, at most the loop limit; notFound when the file is missing.
core::FileStatus readEntries(const core::DataDir& dir, std::string_view entryFile, std::vector<DepotEntry>& out);

// Adds the entries at the end, in the order given; creates the file when it is missing.
core::FileStatus appendEntries(const core::DataDir& dir, std::string_view entryFile,
                               std::span<const DepotEntry> entries);

// The entry file's new content with the entries added at the end, as appendEntries writes it, for a change
// that writes it together with other files.
core::FileStatus entryFileWith(const core::DataDir& dir, std::string_view entryFile,
                               std::span<const DepotEntry> entries, std::string& content);

// Puts `entry` in place of the one at 0-based `index` and adds `appended` at the end, in one rewrite.
core::FileStatus replaceEntry(const core::DataDir& dir, std::string_view entryFile, std::int32_t index,
                              const DepotEntry& entry, std::span<const DepotEntry> appended = {});

// Removes the entry at 1-based `position`; the file goes with its last entry. notFound when there is none.
core::FileStatus deleteEntry(const core::DataDir& dir, std::string_view entryFile, int position);

} // namespace depots
