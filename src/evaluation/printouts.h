#pragma once
// The quick info list and the detail information of a position on paper, with the printer ready.

#include <string_view>

namespace evaluation {

// Connects the quick info printout to the print kinds of the ten quick info kinds, and the detail
// information's printouts to theirs.
void registerPrintouts();

// One line of the quick info list: name, date or date range, figure; a header on every page.
void printQuickInfoRow(std::string_view line);

// One line of the detail list: place, date, price, difference, percentage; the position and the period on top of
// every page.
void printDetailRow(std::string_view line);

// The print kinds of the detail list and of the overall overview.
void registerDetailPrintouts();

} // namespace evaluation
