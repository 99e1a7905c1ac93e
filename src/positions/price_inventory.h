#pragma once

#include "shell/data_dir.h"
#include "shell/dates.h"

#include <cstdint>
#include <optional>

namespace positions {

// How many positions and price entries the program directory holds, and the range of their dates.
struct PriceInventory {
    std::int32_t positions = 0;
    std::int32_t priceEntries = 0;
    std::optional<shell::CalendarDay> earliest; // none while there is no entry
    std::optional<shell::CalendarDay> latest;
};

// Reads the position file and every position's price file (each loop stops at the loop limit); missing files
// count as empty.
PriceInventory countPriceInventory(const shell::DataDir& dir);

} // namespace positions
