#pragma once

#include "core/data_dir.h"
#include "core/file_status.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace positions {

inline constexpr char kPositionFileName[] = "aktdef.000";
inline constexpr std::size_t kPositionRecordSize = 190;

// One position; text fields are Windows-1252, NUL-padded.
struct PositionRecord {
    std::array<char, 26> name{};     // at most 25 characters
    std::array<char, 26> type{};     // a type text; its first three characters are the type code
    std::array<char, 11> dividend{}; // at most 10 characters
    std::array<char, 101> remark{};  // at most 100 characters, may hold CR LF
    std::array<char, 26> reserved{};
    friend bool operator==(const PositionRecord&, const PositionRecord&) = default;
};
static_assert(26 + 26 + 11 + 101 + 26 == kPositionRecordSize);

void encodePosition(const PositionRecord& record, std::span<char, kPositionRecordSize> out);
PositionRecord decodePosition(std::span<const char, kPositionRecordSize> in);

// File length / 190; 0 when the file is missing.
std::int32_t positionCount(const core::DataDir& dir);

// The record at 0-based `index`; nothing when the file is missing or holds no whole record there.
std::optional<PositionRecord> readPosition(const core::DataDir& dir, std::int32_t index);

// All records in file order (at most the loop limit); notFound when the file is missing.
core::FileStatus readPositions(const core::DataDir& dir, std::vector<PositionRecord>& out);

struct [[nodiscard]] InsertResult {
    core::FileStatus status;
    int place = 0; // 1-based place of the new record when status is ok
};

// Stores `record` at its sorted place: by type code and the first 8 name bytes, bytewise unsigned, a new
// record after older ones with the same key. Refuses a record whose price file name would be unsafe, and a
// file that already holds as many records as a loop can see.
InsertResult insertPosition(const core::DataDir& dir, const PositionRecord& record);

// Replaces the record with 1-based `number` by `record` at the sorted place of its key and renames the price
// file when its name changes, all or nothing across a crash. notFound when there is no such record; invalid
// when another position has the new price file name or a file of that name is there already (it would be
// lost); unsafeName and tooManyRecords as for insertPosition.
InsertResult changePosition(const core::DataDir& dir, int number, const PositionRecord& record);

// Removes the record with 1-based `number`, the position file with its last record, and with
// `deletePriceFile` the position's price file, all or nothing across a crash. notFound when there is no such
// record.
core::FileStatus deletePosition(const core::DataDir& dir, int number, bool deletePriceFile);

} // namespace positions
