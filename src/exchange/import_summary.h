#pragma once
// The texts an import shows: what it recognised, what it did with the values, and why a value was not
// stored. The dialog lists them and the command line prints them, so both tell the same.

#include "exchange/price_import.h"

#include <string>
#include <vector>

namespace exchange {

// "eine Zeile je Position und Tag · Trennzeichen Semikolon · UTF-8 · Zahlen wie 1.234,56 · Datum TT.MM.JJJJ"
// as lines, and the columns with their roles.
std::vector<std::string> recognisedLines(const ImportReport& report);

// Why a value was skipped or refused, with the text that was wrong.
std::string issueText(const RowIssue& issue);
std::string reasonText(IssueReason reason);

// "Zeile 12: ...", "Zeile 1 (BETA): ...".
std::string issueLine(const RowIssue& issue);

// The listed issues, a line each, and a closing line for those not listed.
std::vector<std::string> issueLines(const ImportReport& report);

// What became of a previewed value: "neu", "ersetzt", "unverändert", "übersprungen: ...", "abgewiesen: ...".
std::string verdictText(const PreviewRow& row);

// A line of the preview list: line, date, position, price, sign and verdict in columns (a tab and a bar between
// them); a cell longer than its column is cut.
std::string previewLine(const PreviewRow& row);

// The counts, one line each, the listed issues and a closing line that says what happened.
std::vector<std::string> summaryLines(const ImportReport& report, ImportOutcome outcome);

// The closing line alone.
std::string outcomeText(const ImportReport& report, ImportOutcome outcome);

} // namespace exchange
