#include "shell/inventory.h"

#include "core/file_io.h"
#include "core/fixed_text.h"
#include "depots/entry_file_name.h"
#include "positions/price_inventory.h"

#include <string_view>

namespace shell {
namespace {

constexpr char kAddressFileName[] = "A0000000.000";
constexpr std::size_t kAddressRecordSize = 475;
constexpr char kBankFileName[] = "kontnam.000";
constexpr std::size_t kBankRecordSize = 105;
constexpr std::size_t kBankSlots = 10;
constexpr std::string_view kEmptyBankSlot = "Kein Eintrag";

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

std::int32_t countBankConnections(const core::DataDir& dir) {
    std::int32_t filled = 0;
    const auto path = dir.find(kBankFileName);
    if (!path)
        return 0;
    core::readRecordBlocks(*path, kBankRecordSize, kBankSlots, [&](const char* records, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            if (!std::string_view(records + i * kBankRecordSize, kBankRecordSize).starts_with(kEmptyBankSlot))
                ++filled;
        return true;
    });
    return filled;
}

} // namespace

InventoryCounts countInventory(const core::DataDir& dir) {
    InventoryCounts counts;
    counts.prices = positions::countPriceInventory(dir);
    counts.unreadableFiles = counts.prices.unreadableFiles;
    countDepots(dir, counts);
    counts.addresses = recordCount(dir, kAddressFileName, kAddressRecordSize);
    counts.bankConnections = countBankConnections(dir);
    return counts;
}

} // namespace shell
