/*
 * Reads the depot file and carries out insertions, changes and removals on it. A modification
 * loads the whole file into a string, checks the request, edits the string in memory and then
 * writes it out, so a refusal leaves the disk untouched. An insertion needs only an atomic rewrite
 * of one file; a removal or change goes through a FileChange, which commits the depot file and the
 * entry file together. Positions given to and returned by these functions are 1-based, record
 * indexes 0-based.
 */
#include "depots/depot_file.h"

#include "core/atomic_file.h"
#include "core/file_change.h"
#include "core/file_io.h"
#include "core/fixed_text.h"
#include "depots/depot_entry.h"
#include "depots/record_file.h"

#include <array>
#include <cstring>
#include <filesystem>

namespace depots {
namespace {

DepotRecord recordAt(const std::string& raw, std::size_t index) {
    return decodeDepot(
        std::span<const char, kDepotRecordSize>(raw.data() + index * kDepotRecordSize, kDepotRecordSize));
}

// The file's records, refusing what a rewrite would cut short; a missing file is empty.
core::FileStatus readRaw(const core::DataDir& dir, std::string& raw) {
    const core::FileStatus status = readAllRecords(*dir.find(kDepotFileName), kDepotRecordSize, raw);
    // Treating a missing file as empty lets the first insertion create it; other failures are
    // passed on, so an unreadable file is not overwritten.
    return status == core::FileStatus::notFound ? core::FileStatus::ok : status;
}

// `except` is the 0-based index of the record being replaced, which may keep its own entry file;
// -1 compares with every record.
core::FileStatus checkNewRecord(const std::string& raw, const DepotRecord& record, int except) {
    if (!core::isSafeFileName(entryFileName(record)))
        return core::FileStatus::unsafeName;
    for (std::size_t i = 0; i < raw.size() / kDepotRecordSize; ++i)
        if (static_cast<int>(i) != except && sameEntryFile(depotNumber(recordAt(raw, i)), depotNumber(record)))
            return core::FileStatus::invalid;
    return core::FileStatus::ok;
}

// Inserts at the sorted place and returns the 1-based position.
int insertSorted(std::string& raw, const DepotRecord& record) {
    const std::size_t count = raw.size() / kDepotRecordSize;
    std::size_t place = 0;
    // Moving on while the key is equal puts the new record behind older ones with the same key.
    // The comparison is by bytes, not by value: a number starting with '1' sorts before one
    // starting with '9', however long it is.
    while (place < count &&
           std::memcmp(raw.data() + place * kDepotRecordSize, record.number.data(), kDepotKeyLength) <= 0)
        ++place;
    std::array<char, kDepotRecordSize> bytes{};
    encodeDepot(record, bytes);
    raw.insert(place * kDepotRecordSize, bytes.data(), bytes.size());
    return static_cast<int>(place) + 1;
}

void replaceOrRemoveDepotFile(core::FileChange& change, const std::string& raw) {
    // No empty depot file is left behind, so depotFileExists turns false with the last depot.
    if (raw.empty())
        change.remove(kDepotFileName);
    else
        change.replace(kDepotFileName, raw);
}

} // namespace

std::int32_t depotCount(const core::DataDir& dir) {
    return recordCount(*dir.find(kDepotFileName), kDepotRecordSize);
}

bool depotFileExists(const core::DataDir& dir) {
    // With an error code the test does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code error;
    return std::filesystem::exists(*dir.find(kDepotFileName), error);
}

std::optional<DepotRecord> readDepot(const core::DataDir& dir, std::int32_t index) {
    std::array<char, kDepotRecordSize> bytes{};
    if (!readRecordAt(*dir.find(kDepotFileName), index, bytes))
        return std::nullopt;
    return decodeDepot(bytes);
}

core::FileStatus readDepots(const core::DataDir& dir, std::vector<DepotRecord>& out) {
    out.clear();
    // Records are appended block by block, so `out` can hold some of them even when the status
    // reports a failure; callers that need every depot must check it.
    return core::readRecordBlocks(
        *dir.find(kDepotFileName), kDepotRecordSize, core::kMaxLoopRecords, [&](const char* block, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i)
                out.push_back(decodeDepot(
                    std::span<const char, kDepotRecordSize>(block + i * kDepotRecordSize, kDepotRecordSize)));
            return true;
        });
}

// The index returned counts from 0, so a depot at 1-based position 3 is excluded by passing 2.
int entryFileOwner(const std::vector<DepotRecord>& records, std::string_view number, int except) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (static_cast<int>(i) != except && sameEntryFile(depotNumber(records[i]), number))
            return static_cast<int>(i);
    return -1;
}

DepotPlace depotFileWith(const core::DataDir& dir, const DepotRecord& record, std::string& content) {
    if (const core::FileStatus read = readRaw(dir, content); read != core::FileStatus::ok)
        return {read};
    // A file exactly at the limit is refused too, since one more record would lie beyond what
    // readDepots reads.
    if (content.size() / kDepotRecordSize >= static_cast<std::size_t>(core::kMaxLoopRecords))
        return {core::FileStatus::tooManyRecords};
    if (const core::FileStatus check = checkNewRecord(content, record, -1); check != core::FileStatus::ok)
        return {check};
    // `content` is fit to be written only when the status is ok; after a refusal it has no new
    // record in it.
    return {core::FileStatus::ok, insertSorted(content, record)};
}

DepotPlace insertDepot(const core::DataDir& dir, const DepotRecord& record) {
    std::string content;
    const DepotPlace place = depotFileWith(dir, record, content);
    if (place.status != core::FileStatus::ok)
        return place;
    const core::FileStatus written = core::rewriteAtomically(dir, *dir.find(kDepotFileName), content);
    // The place was worked out in memory, so it is returned only if the file was really written.
    return {written, written == core::FileStatus::ok ? place.position : 0};
}

core::FileStatus removeDepot(const core::DataDir& dir, int position, bool deleteEntries) {
    std::string raw;
    if (const core::FileStatus read = readRaw(dir, raw); read != core::FileStatus::ok)
        return read;
    if (position < 1 || static_cast<std::size_t>(position) > raw.size() / kDepotRecordSize)
        return core::FileStatus::notFound;
    const std::size_t at = static_cast<std::size_t>(position - 1) * kDepotRecordSize;
    // Decoded before the erase, because the entry file's name is derived from this record's
    // number.
    const DepotRecord gone = recordAt(raw, static_cast<std::size_t>(position - 1));
    raw.erase(at, kDepotRecordSize);
    core::FileChange change(dir);
    replaceOrRemoveDepotFile(change, raw);
    // A number whose file name would leave the directory names no entry file of ours.
    if (deleteEntries && core::isSafeFileName(entryFileName(gone)))
        change.remove(entryFileName(gone));
    // Nothing has been changed on disk up to here; the steps gathered in `change` take effect with
    // the commit.
    return change.commit();
}

DepotPlace changeDepot(const core::DataDir& dir, int position, const DepotRecord& record) {
    std::string raw;
    if (const core::FileStatus read = readRaw(dir, raw); read != core::FileStatus::ok)
        return {read};
    if (position < 1 || static_cast<std::size_t>(position) > raw.size() / kDepotRecordSize)
        return {core::FileStatus::notFound};
    // The depot's own index is left out, otherwise keeping its number would be refused as a
    // duplicate.
    if (const core::FileStatus check = checkNewRecord(raw, record, position - 1); check != core::FileStatus::ok)
        return {check};
    const DepotRecord old = recordAt(raw, static_cast<std::size_t>(position - 1));
    const std::string from = entryFileName(old);
    const std::string to = entryFileName(record);
    // Editing only the remark or holder leaves the entry file alone; a rename is needed only when
    // the new number leads to a different file.
    const bool renames = !sameEntryFile(depotNumber(old), depotNumber(record));
    std::error_code error;
    // No depot in the file owns the new name, as checked above, but a stray file may still have
    // it, and the rename must not collide with that one.
    if (renames && std::filesystem::exists(*dir.find(to), error))
        return {core::FileStatus::invalid};
    // The old record goes first so that the new position is counted without it: moving the first
    // of three depots behind the second gives position 2, not 3.
    raw.erase(static_cast<std::size_t>(position - 1) * kDepotRecordSize, kDepotRecordSize);
    const int newPosition = insertSorted(raw, record);
    core::FileChange change(dir);
    change.replace(kDepotFileName, raw);
    // When the old number gives no acceptable file name there is nothing to rename, and the record
    // is still replaced.
    if (renames && core::isSafeFileName(from))
        change.rename(from, to);
    const core::FileStatus written = change.commit();
    return {written, written == core::FileStatus::ok ? newPosition : 0};
}

} // namespace depots

namespace depots {

DepotInventory countDepotInventory(const core::DataDir& dir) {
    DepotInventory inventory;
    const core::FileStatus read = core::readRecordBlocks(
        *dir.find(kDepotFileName), kDepotRecordSize, core::kMaxLoopRecords,
        [&](const char* records, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) {
                // The number stands at the start of the record, so it is taken from the raw bytes
                // without decoding the rest.
                const std::string_view number = core::fieldText({records + i * kDepotRecordSize, kDepotNumberSize});
                // When no path results for the name, the depot adds no entries but is still
                // counted below.
                if (const auto path = dir.find(entryFileName(number)))
                    inventory.entries += recordCount(*path, kDepotEntrySize);
                ++inventory.depots;
            }
            return true;
        });
    // Only a read error sets the flag; a missing depot file simply gives zero depots.
    inventory.depotFileUnreadable = read == core::FileStatus::ioError;
    return inventory;
}

} // namespace depots
