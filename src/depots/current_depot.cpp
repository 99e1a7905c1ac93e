/*
 * Copies a depot record's number, designation and entry file name into the program-wide current
 * depot; takeFirstDepot clears it beforehand, so without a readable first record none stays
 * current.
 */
#include "depots/current_depot.h"

#include "core/cp1252.h"
#include "core/fixed_text.h"
#include "depots/depot_file.h"
#include "ui/program.h"

namespace depots {

void makeDepotCurrent(const DepotRecord& record) {
    ui::program().currentDepot = {core::toUtf8(depotNumber(record)), core::fieldUtf8(record.designation),
                                  entryFileName(record)};
}

void takeFirstDepot() {
    ui::program().currentDepot = {};
    if (const auto first = readDepot(ui::program().dir, 0))
        makeDepotCurrent(*first);
}

} // namespace depots
