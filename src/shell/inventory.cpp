#include "shell/inventory.h"

#include "core/file_io.h"
#include "depots/depot_file.h"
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
    const depots::DepotInventory depotInventory = depots::countDepotInventory(dir);
    counts.depots = depotInventory.depots;
    counts.depotEntries = depotInventory.entries;
    if (depotInventory.depotFileUnreadable)
        counts.unreadableFiles.emplace_back(depots::kDepotFileName);
    counts.addresses = recordCount(dir, kAddressFileName, kAddressRecordSize);
    counts.bankConnections = countBankConnections(dir);
    return counts;
}

} // namespace shell
