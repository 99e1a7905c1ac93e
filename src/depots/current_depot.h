#pragma once
// The current depot: the one the depot entries and depot lists work on, shown in the main window.

#include "depots/depot_record.h"

namespace depots {

// Number, designation and entry file of `record` become the current depot's.
void makeDepotCurrent(const DepotRecord& record);

// At start and after the version-1.0 conversion: the first depot of the depot file, or none.
void takeFirstDepot();

} // namespace depots
