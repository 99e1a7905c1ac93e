#pragma once
// The depot file "DEPDEF.000": one record per depot, in ascending order of depot number. Every change is a
// whole rewrite that a crash cannot leave half done; a change that also touches an entry file (deleting a
// depot with its entries, changing its number) is carried out whole or not at all.

#include "core/data_dir.h"
#include "core/file_status.h"
#include "depots/depot_record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace depots {

// File size / 226; 0 when the file is missing.
std::int32_t depotCount(const core::DataDir& dir);

bool depotFileExists(const core::DataDir& dir);

// The record at 0-based `index`; nothing when the file is missing or holds no whole record there.
std::optional<DepotRecord> readDepot(const core::DataDir& dir, std::int32_t index);

// All records in file order (at most the loop limit); notFound when the file is missing.
core::FileStatus readDepots(const core::DataDir& dir, std::vector<DepotRecord>& out);

// 0-based index of the first record other than `except` whose depot number leads to the entry file of
// `number`, or -1.
int entryFileOwner(const std::vector<DepotRecord>& records, std::string_view number, int except);

struct [[nodiscard]] DepotPlace {
    core::FileStatus status = core::FileStatus::ok;
    int position = 0; // 1-based place in the depot file when status is ok
};

// Stores the record before the first one whose depot number is greater in its first 11 bytes (unsigned), so
// a record equal in them goes after the older ones; creates the file when it is missing. Refused: a number
// whose entry file name would leave the directory (unsafeName), a number whose entry file another depot has
// (invalid), a file that holds as many records as a loop takes (tooManyRecords).
DepotPlace insertDepot(const core::DataDir& dir, const DepotRecord& record);

// The depot file's new content with `record` inserted as insertDepot stores it, for a change that writes
// it together with other files; refused as insertDepot refuses.
DepotPlace depotFileWith(const core::DataDir& dir, const DepotRecord& record, std::string& content);

// Removes the depot at 1-based `position`; with `deleteEntries` its entry file goes in the same change. The
// depot file goes when its last depot does. notFound when there is no such depot.
core::FileStatus removeDepot(const core::DataDir& dir, int position, bool deleteEntries);

// Replaces the depot at 1-based `position` by `record`, which takes its sorted place; when the entry file
// name changes, the entry file is renamed in the same change. Refused as insertDepot refuses, and (invalid)
// when a file of the new entry file name exists already.
DepotPlace changeDepot(const core::DataDir& dir, int position, const DepotRecord& record);

} // namespace depots

namespace depots {

struct DepotInventory {
    std::int32_t depots = 0;
    std::int32_t entries = 0; // in the entry files of all depots
    bool depotFileUnreadable = false;
};

// The depots of the depot file (at most the loop limit) and the entries of their entry files.
DepotInventory countDepotInventory(const core::DataDir& dir);

} // namespace depots
