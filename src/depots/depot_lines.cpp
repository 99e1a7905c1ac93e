/*
 * Joins number, separator, designation and record number into one go-to line, converting the
 * stored Windows-1252 texts to UTF-8 on the way.
 */
#include "depots/depot_lines.h"

#include "core/cp1252.h"
#include "core/fixed_text.h"
#include "positions/list_lines.h"

namespace depots {

std::string goToLine(const DepotRecord& record, int position) {
    std::string line = core::toUtf8(depotNumber(record));
    line += positions::kColumnSeparator;
    line += core::fieldUtf8(record.designation);
    positions::appendRecordNumber(line, position);
    return line;
}

} // namespace depots
