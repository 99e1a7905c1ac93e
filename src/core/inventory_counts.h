#pragma once
// The inventory figures: counted at start and again before the inventory dialog opens.

#include "core/dates.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core {

// How many positions and price entries the program directory holds, and the range of their dates.
struct PriceInventory {
    std::int32_t positions = 0;
    std::int32_t priceEntries = 0;
    std::optional<CalendarDay> earliest; // none while there is no entry
    std::optional<CalendarDay> latest;
    std::vector<std::string> unreadableFiles; // present but not readable: their records are not counted
};

struct InventoryCounts {
    PriceInventory prices;
    std::vector<std::string> unreadableFiles; // of every kind, price files included
    std::int32_t depots = 0;
    std::int32_t depotEntries = 0;
    std::int32_t addresses = 0;
    std::int32_t bankConnections = 0;
};

} // namespace core
