#pragma once
// The texts of the inventory information: counts, first and last price date, averages and the memory the
// records take.

#include "core/inventory_counts.h"

#include <cstdint>
#include <optional>
#include <string>

namespace evaluation {

struct InventoryTexts {
    std::string positions;
    std::string priceEntries;
    std::string entriesPerPosition;
    std::string earliest;
    std::string latest;
    std::string depots;
    std::string depotEntries;
    std::string entriesPerDepot;
    std::string addresses;
    std::string bankConnections;
    std::string memory;
};

InventoryTexts inventoryTexts(const core::InventoryCounts& counts);

// Day, month and full year: "04.01.1993"; empty when there is no date.
std::string inventoryDateText(const std::optional<core::CalendarDay>& day);

// The bytes all records take in their files, plus 1050; wide enough for the largest inventory.
std::int64_t memoryEstimate(const core::InventoryCounts& counts);

} // namespace evaluation
