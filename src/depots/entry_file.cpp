/*
 * Reads and changes the entry file of a depot, a plain sequence of fixed-size records. Every
 * change loads the whole file into memory, applies an edit function to the bytes and writes the
 * result back through rewrite, so a refused edit leaves the file as it was. Reading goes directly
 * to the records without that path.
 */
#include "depots/entry_file.h"

#include "core/atomic_file.h"
#include "core/file_io.h"
#include "depots/record_file.h"

#include <array>

namespace depots {
namespace {

void appendBytes(std::string& raw, const DepotEntry& entry) {
    std::array<char, kDepotEntrySize> bytes{};
    encodeEntry(entry, bytes);
    raw.append(bytes.data(), bytes.size());
}

// The whole file (a missing one as empty) as `edit` changes it; refused when the file cannot be read whole or
// would hold more entries than a loop takes.
template <typename Edit>
core::FileStatus edited(const std::filesystem::path& path, std::size_t added, std::string& raw, Edit edit) {
    const core::FileStatus status = readAllRecords(path, kDepotEntrySize, raw);
    if (status != core::FileStatus::ok && status != core::FileStatus::notFound)
        return status;
    // Checked before the edit runs, with the number of entries it will add; reaching the limit
    // exactly is still allowed. A deletion adds 0, so it is refused only if the file is already
    // over the limit.
    if (raw.size() / kDepotEntrySize + added > static_cast<std::size_t>(core::kMaxLoopRecords))
        return core::FileStatus::tooManyRecords;
    return edit(raw);
}

// Writes the edited file back; the file is removed when nothing is left.
template <typename Edit>
core::FileStatus rewrite(const core::DataDir& dir, std::string_view entryFile, std::size_t added, Edit edit) {
    const auto path = dir.find(entryFile);
    if (!path)
        return core::FileStatus::unsafeName;
    std::string raw;
    // An edit that reports anything but ok ends here, before the disk is touched.
    if (const core::FileStatus status = edited(*path, added, raw, edit); status != core::FileStatus::ok)
        return status;
    // Deleting the only entry empties raw and so takes the file away instead of leaving one of
    // zero length.
    if (!raw.empty())
        return core::rewriteAtomically(dir, *path, raw);
    return core::removeFile(*path) ? core::FileStatus::ok : core::FileStatus::ioError;
}

// Adds the entries at the end.
auto appending(std::span<const DepotEntry> entries) {
    // The lambda copies the span, not the entries behind it, so the caller's entries must live
    // until the edit has run. Both users run it before they return.
    return [entries](std::string& raw) {
        for (const DepotEntry& entry : entries)
            appendBytes(raw, entry);
        return core::FileStatus::ok;
    };
}

} // namespace

std::int32_t entryCount(const core::DataDir& dir, std::string_view entryFile) {
    const auto path = dir.find(entryFile);
    return path ? recordCount(*path, kDepotEntrySize) : 0;
}

std::optional<DepotEntry> readEntry(const core::DataDir& dir, std::string_view entryFile, std::int32_t index) {
    const auto path = dir.find(entryFile);
    std::array<char, kDepotEntrySize> bytes{};
    if (!path || !readRecordAt(*path, index, bytes))
        return std::nullopt;
    return decodeEntry(bytes);
}

// Entries decoded before a read failure stay in out, so only the status ok means that the list is
// complete. A name that cannot be resolved gives notFound here, but unsafeName in the functions
// that change the file.
core::FileStatus readEntries(const core::DataDir& dir, std::string_view entryFile, std::vector<DepotEntry>& out) {
    out.clear();
    const auto path = dir.find(entryFile);
    if (!path)
        return core::FileStatus::notFound;
    return core::readRecordBlocks(
        *path, kDepotEntrySize, core::kMaxLoopRecords, [&](const char* block, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i)
                out.push_back(
                    decodeEntry(std::span<const char, kDepotEntrySize>(block + i * kDepotEntrySize, kDepotEntrySize)));
            return true;
        });
}

core::FileStatus appendEntries(const core::DataDir& dir, std::string_view entryFile,
                               std::span<const DepotEntry> entries) {
    return rewrite(dir, entryFile, entries.size(), appending(entries));
}

// Applies the same limit and the same edit as appendEntries but hands the resulting bytes to the
// caller and writes nothing.
core::FileStatus entryFileWith(const core::DataDir& dir, std::string_view entryFile,
                               std::span<const DepotEntry> entries, std::string& content) {
    const auto path = dir.find(entryFile);
    if (!path)
        return core::FileStatus::unsafeName;
    return edited(*path, entries.size(), content, appending(entries));
}

core::FileStatus replaceEntry(const core::DataDir& dir, std::string_view entryFile, std::int32_t index,
                              const DepotEntry& entry, std::span<const DepotEntry> appended) {
    // The index can be checked only inside the edit, once the file has been read. The new record
    // has the size of the old one, so the other entries keep their places, and the replacement and
    // the appended entries reach the disk in a single write.
    return rewrite(dir, entryFile, appended.size(), [&](std::string& raw) {
        if (index < 0 || static_cast<std::size_t>(index) >= raw.size() / kDepotEntrySize)
            return core::FileStatus::notFound;
        std::array<char, kDepotEntrySize> bytes{};
        encodeEntry(entry, bytes);
        raw.replace(static_cast<std::size_t>(index) * kDepotEntrySize, kDepotEntrySize, bytes.data(), bytes.size());
        for (const DepotEntry& extra : appended)
            appendBytes(raw, extra);
        return core::FileStatus::ok;
    });
}

core::FileStatus deleteEntry(const core::DataDir& dir, std::string_view entryFile, int position) {
    return rewrite(dir, entryFile, 0, [&](std::string& raw) {
        // The position counts from 1, unlike the index of replaceEntry: position 3 erases the
        // record starting at 2 * kDepotEntrySize. Refusing values below 1 first keeps position - 1
        // from wrapping round in the unsigned cast. Later entries move up by one, so numbers taken
        // from an earlier list no longer fit them.
        if (position < 1 || static_cast<std::size_t>(position) > raw.size() / kDepotEntrySize)
            return core::FileStatus::notFound;
        raw.erase(static_cast<std::size_t>(position - 1) * kDepotEntrySize, kDepotEntrySize);
        return core::FileStatus::ok;
    });
}

} // namespace depots
