/*
 * Gathers the figures of prices, depots, addresses and bank connections by asking each subsystem
 * in turn, and collects the names of files that could not be read along the way.
 */
#include "shell/inventory.h"

#include "addresses/address_file.h"
#include "addresses/bank_connections.h"
#include "depots/depot_file.h"
#include "positions/price_inventory.h"

namespace shell {

InventoryCounts countInventory(const core::DataDir& dir) {
    InventoryCounts counts;
    counts.prices = positions::countPriceInventory(dir);
    // Assigned before the later checks append their file names; done after them, it would wipe
    // those names out.
    counts.unreadableFiles = counts.prices.unreadableFiles;
    const depots::DepotInventory depotInventory = depots::countDepotInventory(dir);
    counts.depots = depotInventory.depots;
    counts.depotEntries = depotInventory.entries;
    if (depotInventory.depotFileUnreadable)
        counts.unreadableFiles.emplace_back(depots::kDepotFileName);
    counts.addresses = addresses::addressCount(dir);
    const auto bankConnections = addresses::countBankConnections(dir);
    // A failed count is shown as 0; the missing value, not the 0, is what puts the bank file on
    // the list of unreadable files.
    counts.bankConnections = bankConnections.value_or(0);
    if (!bankConnections)
        counts.unreadableFiles.emplace_back(addresses::kBankFileName);
    return counts;
}

} // namespace shell
