#pragma once
// List lines of the depot dialogs; a line that stands for a record ends with a tab, the character 5 and the
// record's 1-based number.

#include "depots/depot_record.h"

#include <string>

namespace depots {

// The go-to list of the depot definition: the first 15 characters of the depot number, the designation.
std::string goToLine(const DepotRecord& record, int position);

} // namespace depots
