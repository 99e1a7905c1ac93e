/*
 * Walks through the positions, derives each one's price file name and rewrites the files that hold
 * entries up to the given day. filterFile only collects the entries to keep, and deletePricesUpTo
 * does the writing, so a file that cannot be read in full is never replaced.
 */
#include "positions/price_deletion.h"

#include "core/atomic_file.h"
#include "core/file_io.h"
#include "positions/position_file.h"
#include "positions/price_file.h"

#include <filesystem>

namespace positions {
namespace {

// Entries kept in `kept`; returns how many went, or -1 when the file could not be handled.
int filterFile(const std::filesystem::path& path, core::CalendarDay lastDay, std::vector<char>& kept) {
    const long size = core::fileSize(path);
    if (size < 0)
        return -1;
    // The caller passes the same buffer for each file, so entries of the previous one must go
    // first.
    kept.clear();
    kept.reserve(static_cast<std::size_t>(size));
    int removed = 0;
    const core::FileStatus read = core::readRecordBlocks(
        path, kPriceEntrySize, kEveryEntry, [&](const char* entries, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) {
                const char* entry = entries + i * kPriceEntrySize;
                if (rawEntryDate(entry) <= lastDay)
                    ++removed;
                else
                    kept.insert(kept.end(), entry, entry + kPriceEntrySize);
            }
            return true;
        });
    return read == core::FileStatus::ok ? removed : -1;
}

} // namespace

PriceDeletion deletePricesUpTo(const core::DataDir& dir, core::CalendarDay lastDay) {
    PriceDeletion result;
    std::vector<PositionRecord> records;
    // A missing position file is no failure: the list stays empty and the result reports nothing
    // removed.
    if (readPositions(dir, records) == core::FileStatus::ioError) {
        result.failedFiles.push_back(kPositionFileName);
        return result;
    }
    std::vector<char> kept;
    for (const PositionRecord& record : records) {
        const std::string name = priceFileName(record);
        const auto path = dir.find(name);
        if (!path || core::pathKind(*path) == core::PathKind::missing)
            continue;
        const int removed = filterFile(*path, lastDay, kept);
        // Three outcomes meet here: a positive count is added only after a successful rewrite, -1
        // or a failed rewrite reports the file, and 0 leaves it untouched and unreported.
        if (removed > 0 && core::rewriteAtomically(dir, *path, kept) == core::FileStatus::ok)
            result.removed += removed;
        else if (removed != 0)
            result.failedFiles.push_back(name);
    }
    return result;
}

} // namespace positions
