/*
 * Counts the positions and their price entries and finds the earliest and latest entry date over
 * the price files. Each position's file is counted by itself in parallel, and the partial results
 * are merged afterwards on the calling thread. Within a file, plain runs contribute just their two
 * extreme dates, while the others are parsed entry by entry. Dates are compared as packed integers
 * and turned back into calendar days at the very end.
 */
#include "positions/price_inventory.h"

#include "core/file_io.h"
#include "core/parallel.h"
#include "positions/entry_parsing.h"
#include "positions/entry_runs.h"
#include "positions/position_file.h"
#include "positions/price_file.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace positions {
namespace {

// What one price file contributes.
struct FileInventory {
    std::int32_t entries = 0;
    // The extremes start reversed, so the first date replaces both, and a file without entries
    // changes nothing when it is merged.
    std::int64_t earliest = std::numeric_limits<std::int64_t>::max(); // dates as entry parsing orders them
    std::int64_t latest = std::numeric_limits<std::int64_t>::min();
    bool unreadable = false; // there, but not readable
};

std::int64_t orderOf(const core::CalendarDay& day) {
    return dateOrder(day.year, day.month, day.day);
}

FileInventory countFile(const core::DataDir& dir, const PositionRecord& record) {
    FileInventory file;
    const auto path = dir.find(priceFileName(record));
    if (!path)
        return file;
    ParsedEntries chunk;
    const core::FileStatus read = core::readRecordBlocks(
        *path, kPriceEntrySize, kEveryEntry, [&](const char* block, std::size_t count) {
            // locals, so that the compiler need not reload them after every read through the char pointer
            std::int64_t low = file.earliest;
            std::int64_t high = file.latest;
            const auto takeRun = [&](const EntryRun& run, const char*, std::size_t) {
                // Run keys hold two-digit years, so across a century 00 would sort before 99 and
                // the extremes would be swapped. Returning false leaves such a run to takeEach.
                if (!run.plain || !oneCentury(run.earliest, run.latest))
                    return false;
                low = std::min(low, dateOrderOfKey(run.earliest));
                high = std::max(high, dateOrderOfKey(run.latest));
                return true;
            };
            // damaged entries, and runs across the turn of a century
            const auto takeEach = [&](const char* entries, std::size_t n) {
                for (std::size_t start = 0; start < n; start += kParsedChunk) {
                    const std::size_t m = std::min(kParsedChunk, n - start);
                    const char* chunkEntries = entries + start * kPriceEntrySize;
                    parseEntries(chunkEntries, m, chunk);
                    for (std::size_t i = 0; i < m; ++i) {
                        // Bit i of chunk.other marks an entry whose date is not taken from
                        // chunk.order; its date is read from the raw bytes instead.
                        const std::int64_t order = (chunk.other >> i & 1) != 0
                                                       ? orderOf(rawEntryDate(chunkEntries + i * kPriceEntrySize))
                                                       : chunk.order[i];
                        low = std::min(low, order);
                        high = std::max(high, order);
                    }
                }
            };
            readInRuns(block, count, takeRun, takeEach);
            file.earliest = low;
            file.latest = high;
            file.entries += static_cast<std::int32_t>(count);
            return true;
        });
    // Blocks counted before a read error stay in the totals; the flag only adds the file to the
    // unreadable ones.
    file.unreadable = read == core::FileStatus::ioError;
    return file;
}

// Unpacks a date order: day in the low 16 bits, month in the next 16, year above them. 5.3.1993 is
// 1993 << 32 | 3 << 16 | 5.
core::CalendarDay dayOfOrder(std::int64_t order) {
    return {static_cast<std::int16_t>(order & 0xFFFF), static_cast<std::int16_t>((order >> 16) & 0xFFFF),
            static_cast<std::int16_t>(order >> 32)};
}

} // namespace

PriceInventory countPriceInventory(const core::DataDir& dir) {
    PriceInventory inventory;
    std::vector<PositionRecord> records;
    if (readPositions(dir, records) == core::FileStatus::ioError)
        inventory.unreadableFiles.emplace_back(kPositionFileName);
    inventory.positions = static_cast<std::int32_t>(records.size());
    std::vector<FileInventory> files(records.size());
    // Each task writes only its own element of the presized vector, so no lock is needed. Merging
    // by index keeps the unreadable files in position order.
    core::forEachIndexInParallel(records.size(), [&](std::size_t i) { files[i] = countFile(dir, records[i]); });
    FileInventory all;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FileInventory& file = files[i];
        if (file.unreadable)
            inventory.unreadableFiles.push_back(priceFileName(records[i]));
        all.entries += file.entries;
        all.earliest = std::min(all.earliest, file.earliest);
        all.latest = std::max(all.latest, file.latest);
    }
    inventory.priceEntries = all.entries;
    // Without entries the extremes still hold their start values, which are no dates, so the
    // inventory's days are left alone.
    if (all.entries > 0) {
        inventory.earliest = dayOfOrder(all.earliest);
        inventory.latest = dayOfOrder(all.latest);
    }
    return inventory;
}

} // namespace positions
