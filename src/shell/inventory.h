#pragma once
// The inventory figures: counted at start and again before the inventory dialog opens.

#include "shell/data_dir.h"

#include <array>
#include <cstdint>

namespace shell {

struct InventoryCounts {
    std::int32_t positions = 0;
    std::int32_t priceEntries = 0;
    std::array<char, 6> earliestDate{'0', '0', '0', '0', '0', '0'}; // DDMMYY as stored; "000000" when none
    std::array<char, 6> latestDate{'0', '0', '0', '0', '0', '0'};
    std::int32_t depots = 0;
    std::int32_t depotEntries = 0;
    std::int32_t addresses = 0;
    std::int32_t bankConnections = 0;
};

InventoryCounts countInventory(const DataDir& dir);

} // namespace shell
