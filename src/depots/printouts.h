#pragma once
// The depot printouts, one row per call with the printer ready.

#include "depots/depot_record.h"
#include "platform/dialog.h"

#include <string_view>

namespace depots {

// Connects the depot printouts to their print kinds.
void registerPrintouts();

// "Depotübersicht": four lines per depot (number and bank number, designation and remark, holder's name and
// address).
void printDepotOverviewRow(const DepotRecord& record);

// A line of the purchase, sales or stock list (`printKind` says which): a heading ("Nr"), a result ("GuV"), a
// separator (nothing printed) or figures.
void printDepotListLine(int printKind, std::string_view line);

// The three summary lines and the three totals under a printed list, from the list dialog's totals area.
void printDepotListTotals(int printKind, const platform::Dialog& list);

// The entry the depot entry dialog shows, on one page.
void printDepotEntry(const platform::Dialog& entryDialog);

} // namespace depots
