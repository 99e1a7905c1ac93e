#include "positions/price_inventory.h"

#include "core/file_io.h"
#include "core/parallel.h"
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
    std::int32_t earliest = std::numeric_limits<std::int32_t>::max();
    std::int32_t latest = std::numeric_limits<std::int32_t>::min();
};

FileInventory countFile(const core::DataDir& dir, const PositionRecord& record) {
    FileInventory file;
    const auto path = dir.find(priceFileName(record));
    if (!path)
        return file;
    core::readRecordBlocks(*path, kPriceEntrySize, core::kMaxLoopRecords, [&](const char* block, std::size_t count) {
        // locals, so that the compiler need not reload them after every read through the char pointer
        std::int32_t low = file.earliest;
        std::int32_t high = file.latest;
        for (std::size_t i = 0; i < count; ++i) {
            const std::int32_t key = rawEntryDateKey(block + i * kPriceEntrySize);
            low = std::min(low, key);
            high = std::max(high, key);
        }
        file.earliest = low;
        file.latest = high;
        file.entries += static_cast<std::int32_t>(count);
        return true;
    });
    return file;
}

} // namespace

PriceInventory countPriceInventory(const core::DataDir& dir) {
    PriceInventory inventory;
    std::vector<PositionRecord> records;
    readPositions(dir, records);
    inventory.positions = static_cast<std::int32_t>(records.size());
    std::vector<FileInventory> files(records.size());
    core::forEachIndexInParallel(records.size(), [&](std::size_t i) { files[i] = countFile(dir, records[i]); });
    FileInventory all;
    for (const FileInventory& file : files) {
        all.entries += file.entries;
        all.earliest = std::min(all.earliest, file.earliest);
        all.latest = std::max(all.latest, file.latest);
    }
    inventory.priceEntries = all.entries;
    if (all.entries > 0) {
        inventory.earliest = dayOfDateKey(all.earliest);
        inventory.latest = dayOfDateKey(all.latest);
    }
    return inventory;
}

} // namespace positions
