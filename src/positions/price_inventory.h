#pragma once

#include "core/data_dir.h"
#include "core/inventory_counts.h"

namespace positions {

using PriceInventory = core::PriceInventory;

// Reads the position file and every position's price file (each loop stops at the loop limit); missing files
// count as empty.
PriceInventory countPriceInventory(const core::DataDir& dir);

} // namespace positions
