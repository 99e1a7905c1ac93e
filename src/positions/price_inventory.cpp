#include "positions/price_inventory.h"

#include "positions/position_file.h"
#include "positions/price_file.h"
#include "shell/file_io.h"

#include <vector>

namespace positions {

PriceInventory countPriceInventory(const shell::DataDir& dir) {
    PriceInventory inventory;
    std::vector<PositionRecord> records;
    readPositions(dir, records);
    inventory.positions = static_cast<std::int32_t>(records.size());
    shell::CalendarDay earliest{};
    shell::CalendarDay latest{};
    for (const PositionRecord& record : records) {
        const auto path = dir.find(priceFileName(record));
        if (!path) {
            continue;
        }
        shell::readRecordBlocks(*path, kPriceEntrySize, shell::kMaxLoopRecords, [&](const char* block, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) {
                const shell::CalendarDay date = rawEntryDate(block + i * kPriceEntrySize);
                if (inventory.priceEntries == 0 || date < earliest) {
                    earliest = date;
                }
                if (inventory.priceEntries == 0 || date > latest) {
                    latest = date;
                }
                ++inventory.priceEntries;
            }
            return true;
        });
    }
    if (inventory.priceEntries > 0) {
        inventory.earliest = earliest;
        inventory.latest = latest;
    }
    return inventory;
}

} // namespace positions
