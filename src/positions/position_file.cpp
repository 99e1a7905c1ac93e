/*
 * Keeps the positions as fixed 190-byte records in one file, sorted by type code and leading name
 * bytes. Single reads go straight to the record's offset. Changes load the raw records into
 * memory, take out or insert one there and write the whole buffer back, so untouched records keep
 * their exact bytes. A change or deletion that also concerns the position's price file puts both
 * steps into one core::FileChange. Record numbers are 1-based for the changing functions and
 * 0-based for readPosition, and they shift whenever a record moves.
 */
#include "positions/position_file.h"

#include "core/ascii_case.h"
#include "core/atomic_file.h"
#include "core/field_cursor.h"
#include "core/file_change.h"
#include "core/file_io.h"
#include "positions/position_names.h"
#include "positions/price_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace positions {
namespace {

constexpr std::size_t kKeyTypeBytes = 3;
constexpr std::size_t kKeyNameBytes = 8;

// Reading and writing both run through this one list, so they cannot disagree about the layout.
// The order of the calls is the file format: name at offset 0, type at 26, dividend at 52, remark
// at 63, reserved at 164.
template <typename Cursor, typename Record> void positionFields(Cursor& cursor, Record& record) {
    cursor(record.name);
    cursor(record.type);
    cursor(record.dividend);
    cursor(record.remark);
    cursor(record.reserved);
}

// Type code, then the first 8 name bytes, compared as unsigned bytes.
int compareKeys(const char* record, const PositionRecord& other) {
    // The type follows the 26 name bytes. This offset has to change together with the record
    // layout, since the comparison works on raw bytes without decoding them.
    constexpr std::size_t kTypeOffset = 26;
    if (const int byType = std::memcmp(record + kTypeOffset, other.type.data(), kKeyTypeBytes)) {
        return byType;
    }
    return std::memcmp(record, other.name.data(), kKeyNameBytes);
}

// The raw bytes of every whole record, at most the loop limit; `complete` is false when more lie beyond it.
core::FileStatus readRawRecords(const std::filesystem::path& path, std::vector<char>& raw, bool& complete) {
    const long size = core::fileSize(path);
    const std::size_t records = size > 0 ? static_cast<std::size_t>(size) / kPositionRecordSize : 0;
    // A file that holds exactly the limit still counts as complete. The callers that rewrite the
    // file depend on this flag, because the read below stops at the limit.
    complete = records <= static_cast<std::size_t>(core::kMaxLoopRecords);
    raw.clear();
    raw.reserve(std::min<std::size_t>(records, core::kMaxLoopRecords) * kPositionRecordSize);
    return core::readRecordBlocks(path, kPositionRecordSize, core::kMaxLoopRecords,
                                  [&](const char* block, std::size_t count) {
                                      raw.insert(raw.end(), block, block + count * kPositionRecordSize);
                                      return true;
                                  });
}

// The caller must make sure that a whole record starts at `offset`; nothing here checks the
// buffer's length.
PositionRecord decodeAt(const std::vector<char>& raw, std::size_t offset) {
    return decodePosition(std::span<const char, kPositionRecordSize>(raw.data() + offset, kPositionRecordSize));
}

// Inserts `record` into the raw records after every record whose key is not greater; returns its 0-based place.
std::size_t insertSorted(std::vector<char>& raw, const PositionRecord& record) {
    const std::size_t count = raw.size() / kPositionRecordSize;
    std::size_t place = 0;
    // The scan stops at the first greater key, so it relies on the records being sorted already.
    // With the keys A, B, B, C a new B passes three records and gets place 3, behind the older
    // ones.
    while (place < count && compareKeys(raw.data() + place * kPositionRecordSize, record) <= 0) {
        ++place;
    }
    std::array<char, kPositionRecordSize> bytes{};
    encodePosition(record, bytes);
    raw.insert(raw.begin() + static_cast<std::ptrdiff_t>(place * kPositionRecordSize), bytes.begin(), bytes.end());
    return place;
}

// The raw records of the position file without the one of 1-based `number`, which goes to `taken`.
core::FileStatus takeRecord(const core::DataDir& dir, int number, std::vector<char>& raw, PositionRecord& taken) {
    bool complete = true;
    if (const core::FileStatus read = readRawRecords(*dir.find(kPositionFileName), raw, complete);
        read != core::FileStatus::ok) {
        return read;
    }
    // Writing back a buffer that was cut at the limit would lose the records beyond it, so the
    // change is refused instead.
    if (!complete) {
        return core::FileStatus::tooManyRecords;
    }
    // The division ignores an incomplete record at the end of the file, so such a remainder never
    // gets a number.
    if (number < 1 || static_cast<std::size_t>(number) > raw.size() / kPositionRecordSize) {
        return core::FileStatus::notFound;
    }
    const std::size_t offset = static_cast<std::size_t>(number - 1) * kPositionRecordSize;
    // The record is decoded before the erase, which moves the following records onto its offset.
    taken = decodeAt(raw, offset);
    const auto first = raw.begin() + static_cast<std::ptrdiff_t>(offset);
    raw.erase(first, first + kPositionRecordSize);
    return core::FileStatus::ok;
}

} // namespace

void encodePosition(const PositionRecord& record, std::span<char, kPositionRecordSize> out) {
    core::FieldWriter writer(out);
    positionFields(writer, record);
}

PositionRecord decodePosition(std::span<const char, kPositionRecordSize> in) {
    PositionRecord record;
    core::FieldReader reader(in);
    positionFields(reader, record);
    return record;
}

std::int32_t positionCount(const core::DataDir& dir) {
    const long size = core::fileSize(*dir.find(kPositionFileName));
    // Integer division counts whole records only: 400 bytes give 2. The test for a positive size
    // also turns a negative result of fileSize into 0.
    return size > 0 ? static_cast<std::int32_t>(size / static_cast<long>(kPositionRecordSize)) : 0;
}

std::optional<PositionRecord> readPosition(const core::DataDir& dir, std::int32_t index) {
    if (index < 0) {
        return std::nullopt;
    }
    core::FileHandle file(*dir.find(kPositionFileName), O_RDONLY);
    std::array<char, kPositionRecordSize> bytes{};
    const long offset = static_cast<long>(index) * static_cast<long>(kPositionRecordSize);
    // A short read at the end of the file counts as no record, so a partly filled buffer is never
    // decoded. Index 2, for example, needs all the bytes from 380 to 569.
    if (!file.isOpen() ||
        ::pread(file.fd(), bytes.data(), bytes.size(), offset) != static_cast<ssize_t>(bytes.size())) {
        return std::nullopt;
    }
    return decodePosition(bytes);
}

core::FileStatus readPositions(const core::DataDir& dir, std::vector<PositionRecord>& out) {
    out.clear();
    return core::readRecordBlocks(*dir.find(kPositionFileName), kPositionRecordSize, core::kMaxLoopRecords,
                                  [&](const char* block, std::size_t count) {
                                      for (std::size_t i = 0; i < count; ++i) {
                                          out.push_back(decodePosition(std::span<const char, kPositionRecordSize>(
                                              block + i * kPositionRecordSize, kPositionRecordSize)));
                                      }
                                      return true;
                                  });
}

// The price file name is checked before any reading, so a refused record leaves the position file
// alone.
InsertResult insertPosition(const core::DataDir& dir, const PositionRecord& record) {
    if (!core::isSafeFileName(priceFileName(record))) {
        return {core::FileStatus::unsafeName};
    }
    const auto path = *dir.find(kPositionFileName);
    std::vector<char> raw;
    bool complete = true;
    const core::FileStatus read = readRawRecords(path, raw, complete);
    // Only a read error stops here. A missing file leaves the buffer empty, and the new record
    // then becomes the first one.
    if (read == core::FileStatus::ioError) {
        return {read};
    }
    // A file exactly at the limit was read completely but has no room for another record: the last
    // one would lie beyond what a loop reads.
    if (!complete || raw.size() / kPositionRecordSize >= static_cast<std::size_t>(core::kMaxLoopRecords)) {
        return {core::FileStatus::tooManyRecords};
    }
    const std::size_t place = insertSorted(raw, record);
    const core::FileStatus written = core::rewriteAtomically(dir, path, raw);
    return {written, written == core::FileStatus::ok ? static_cast<int>(place) + 1 : 0};
}

InsertResult changePosition(const core::DataDir& dir, int number, const PositionRecord& record) {
    const std::string newPriceFile = priceFileName(record);
    if (!core::isSafeFileName(newPriceFile)) {
        return {core::FileStatus::unsafeName};
    }
    std::vector<char> raw;
    PositionRecord old;
    if (const core::FileStatus taken = takeRecord(dir, number, raw, old); taken != core::FileStatus::ok) {
        return {taken};
    }
    // The old record has already left the buffer, so a position that keeps its price file name
    // does not collide with itself. Upper case on both sides makes names that differ only in case
    // count as the same file.
    for (std::size_t offset = 0; offset < raw.size(); offset += kPositionRecordSize) {
        if (core::upperAscii(priceFileName(decodeAt(raw, offset))) == core::upperAscii(newPriceFile)) {
            return {core::FileStatus::invalid}; // two positions would share one price file
        }
    }
    const std::size_t place = insertSorted(raw, record);
    // The record and the file name have to change together. If only one of them took effect, the
    // position would no longer lead to its prices, because the file name is derived from the
    // record.
    core::FileChange change(dir);
    change.replace(kPositionFileName, raw);
    // If the old name is unsafe there is no rename, and only the position file is replaced.
    if (const std::string oldPriceFile = priceFileName(old); core::isSafeFileName(oldPriceFile)) {
        change.rename(oldPriceFile, newPriceFile);
    }
    const core::FileStatus written = change.commit();
    return {written, written == core::FileStatus::ok ? static_cast<int>(place) + 1 : 0};
}

core::FileStatus deletePosition(const core::DataDir& dir, int number, bool deletePriceFile) {
    std::vector<char> raw;
    PositionRecord gone;
    if (const core::FileStatus taken = takeRecord(dir, number, raw, gone); taken != core::FileStatus::ok) {
        return taken;
    }
    core::FileChange change(dir);
    // With the last record the file itself goes, and positionCount then gives 0 as it does for any
    // missing file.
    if (raw.empty()) {
        change.remove(kPositionFileName);
    } else {
        change.replace(kPositionFileName, raw);
    }
    // A name that would leave the directory names no price file of ours.
    if (const std::string priceFile = priceFileName(gone); deletePriceFile && core::isSafeFileName(priceFile)) {
        change.remove(priceFile);
    }
    return change.commit();
}

} // namespace positions
