#include "positions/price_inventory.h"

#include "core/file_io.h"
#include "positions/position_file.h"
#include "positions/price_file.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace positions {

PriceInventory countPriceInventory(const core::DataDir& dir) {
    PriceInventory inventory;
    std::vector<PositionRecord> records;
    if (readPositions(dir, records) == core::FileStatus::ioError)
        inventory.unreadableFiles.emplace_back(kPositionFileName);
    inventory.positions = static_cast<std::int32_t>(records.size());
    std::int32_t earliest = std::numeric_limits<std::int32_t>::max();
    std::int32_t latest = std::numeric_limits<std::int32_t>::min();
    for (const PositionRecord& record : records) {
        const auto path = dir.find(priceFileName(record));
        if (!path) {
            continue;
        }
        const core::FileStatus read = core::readRecordBlocks(
            *path, kPriceEntrySize, core::kMaxLoopRecords, [&](const char* block, std::size_t count) {
                // locals, so that the compiler need not reload them after every read through the
                // char pointer
                std::int32_t low = earliest;
                std::int32_t high = latest;
                for (std::size_t i = 0; i < count; ++i) {
                    const std::int32_t key = rawEntryDateKey(block + i * kPriceEntrySize);
                    low = std::min(low, key);
                    high = std::max(high, key);
                }
                earliest = low;
                latest = high;
                inventory.priceEntries += static_cast<std::int32_t>(count);
                return true;
            });
        if (read == core::FileStatus::ioError)
            inventory.unreadableFiles.push_back(priceFileName(record));
    }
    if (inventory.priceEntries > 0) {
        inventory.earliest = dayOfDateKey(earliest);
        inventory.latest = dayOfDateKey(latest);
    }
    return inventory;
}

} // namespace positions
