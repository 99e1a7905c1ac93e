#pragma once
// The list printouts of positions and prices, one row per call with the printer ready.

#include "positions/position_file.h"

#include <string_view>

namespace positions {

// Connects the printouts of positions and prices to their print kinds.
void registerPrintouts();

// "Positionsübersicht": name with dividend, type code, remark.
void printPositionRow(const PositionRecord& position);

// "Kursübersicht" from a line of the price overview: name with dividend, both prices, the difference.
void printPriceOverviewRow(std::string_view line);

// "Kurseingaben" from a line of the price entry: number, name, price.
void printPriceEntryRow(std::string_view line);

} // namespace positions
