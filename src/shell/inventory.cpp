#include "shell/inventory.h"

#include "addresses/address_file.h"
#include "addresses/bank_connections.h"
#include "core/file_io.h"
#include "core/fixed_text.h"
#include "depots/entry_file_name.h"
#include "positions/price_inventory.h"

#include <string_view>

namespace shell {
namespace {

std::int32_t recordCount(const core::DataDir& dir, std::string_view name, std::size_t recordSize) {
    const auto path = dir.find(name);
    const long size = path ? core::fileSize(*path) : -1;
    return size > 0 ? static_cast<std::int32_t>(size / static_cast<long>(recordSize)) : 0;
}

void countDepots(const core::DataDir& dir, InventoryCounts& counts) {
    const auto path = dir.find(depots::kDepotFileName);
    if (!path)
        return;
    const core::FileStatus read = core::readRecordBlocks(
        *path, depots::kDepotRecordSize, core::kMaxLoopRecords, [&](const char* records, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) {
                const std::string_view number =
                    core::fieldText({records + i * depots::kDepotRecordSize, depots::kDepotNumberSize});
                counts.depotEntries += recordCount(dir, depots::entryFileName(number), depots::kDepotEntrySize);
                ++counts.depots;
            }
            return true;
        });
    if (read == core::FileStatus::ioError)
        counts.unreadableFiles.emplace_back(depots::kDepotFileName);
}

} // namespace

InventoryCounts countInventory(const core::DataDir& dir) {
    InventoryCounts counts;
    counts.prices = positions::countPriceInventory(dir);
    counts.unreadableFiles = counts.prices.unreadableFiles;
    countDepots(dir, counts);
    counts.addresses = addresses::addressCount(dir);
    counts.bankConnections = addresses::countBankConnections(dir);
    return counts;
}

} // namespace shell
