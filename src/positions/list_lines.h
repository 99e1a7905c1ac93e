#pragma once
// List lines of the position dialogs. A line that stands for a record ends with a tab, the character 5 and
// the 1-based record number, hidden behind the list's tab stops; columns are separated by a tab and "| ".

#include "core/list_line.h"
#include "positions/position_file.h"
#include "positions/price_file.h"

#include <string>
#include <string_view>

namespace positions {

using core::appendRecordNumber;
using core::kColumnSeparator;
using core::recordNumberOfLine;

// The definition dialog's list: the name alone.
std::string nameLine(const PositionRecord& record, int number);

// The selection list: type code, name, dividend, remark.
std::string selectionLine(const PositionRecord& record, int number);

// The selection list over depots (UTF-8 fields): "DEP", name, depot number, bank number.
std::string depotSelectionLine(std::string_view name, std::string_view depotNumber, std::string_view bankNumber,
                               int number);

// The price history: entry number, the date year first (93/03/05), the price padded with '_'.
std::string historyLine(const PriceEntry& entry, int number);

} // namespace positions
