#pragma once
// The print kinds (the DialogMode of the dialog that prints) and their titles in the abort box.

#include <optional>
#include <string>

namespace printing {

namespace kind {
inline constexpr int kPositionsOverview = 300;
inline constexpr int kPriceOverview = 301;
inline constexpr int kSinglePrices = 302;
inline constexpr int kPriceEntries = 303;
} // namespace kind

// Every job is spooled under this name, whatever it prints.
inline constexpr char kDocumentName[] = "Übersicht Posit";

// Whether a print run of `printKind` prints the chart `chartDisplay` instead of its list: the chart belongs
// to the dialog that prints.
bool printsChart(int printKind, int chartDisplay);

// The title of a print kind; while a chart is shown (chartDisplay not 0) the chart's title where the kind
// prints charts. Nothing for a kind the program does not print.
std::optional<std::string> printTitle(int printKind, int chartDisplay);

} // namespace printing
