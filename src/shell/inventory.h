#pragma once
// Counts the inventory figures from every subsystem's files.

#include "core/data_dir.h"
#include "core/inventory_counts.h"

namespace shell {

using core::InventoryCounts;

InventoryCounts countInventory(const core::DataDir& dir);

} // namespace shell
