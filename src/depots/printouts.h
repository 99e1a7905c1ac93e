#pragma once
// The depot printouts, one row per call with the printer ready.

#include "depots/depot_record.h"

namespace depots {

// Connects the depot printouts to their print kinds.
void registerPrintouts();

// "Depotübersicht": four lines per depot (number and bank number, designation and remark, holder's name and
// address).
void printDepotOverviewRow(const DepotRecord& record);

} // namespace depots
