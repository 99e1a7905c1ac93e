#pragma once
// The quick info list on paper, one row per list line with the printer ready.

#include <string_view>

namespace evaluation {

// Connects the quick info printout to the print kinds of the ten quick info kinds.
void registerPrintouts();

// One line of the quick info list: name, date or date range, figure; a header on every page.
void printQuickInfoRow(std::string_view line);

} // namespace evaluation
