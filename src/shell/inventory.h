#pragma once
// The inventory figures: counted at start and again before the inventory dialog opens.

#include "positions/price_inventory.h"
#include "shell/data_dir.h"

#include <cstdint>

namespace shell {

struct InventoryCounts {
    positions::PriceInventory prices;
    std::int32_t depots = 0;
    std::int32_t depotEntries = 0;
    std::int32_t addresses = 0;
    std::int32_t bankConnections = 0;
};

InventoryCounts countInventory(const DataDir& dir);

} // namespace shell
