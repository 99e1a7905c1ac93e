/*
 * Prints the depot overview, the purchase, sales and stock lists, and a single depot entry.
 * registerPrintouts ties a handler to each print kind; the handlers take their content from the
 * depot file or from the controls of the open dialog. The overview and list rows share the global
 * print state and gHeaderEnd: when a page starts, the header function prints the headings and sets
 * gHeaderEnd, and each row then works out its y from that and the line counter. A header must
 * therefore come before the first row of a page.
 */
#include "depots/printouts.h"

#include "core/cp1252.h"
#include "core/fixed_text.h"
#include "depots/aktdep_controls.h"
#include "depots/depot_file.h"
#include "platform/text_utf8.h"
#include "printing/list_columns.h"
#include "printing/page_model.h"
#include "printing/print_primitives.h"
#include "printing/print_run.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <array>
#include <string>

namespace depots {
namespace {

using namespace printing;

constexpr int kDepotOverviewKind = 320;
constexpr int kDepotEntryKind = 322;
constexpr int kPurchaseListKind = 323;
constexpr int kSalesListKind = 324;
constexpr int kStockListKind = 325;
constexpr int kListReserve = 10;
constexpr int kList = 404;
constexpr std::size_t kTotalsTextLength = 49;
// The list's last column: its sums, twelve characters wide, would run off an A4 page at 7 inches.
constexpr double kTotalColumn = 6.3;
constexpr int kOverviewReserve = 10;
constexpr int kLinesPerDepot = 4;
constexpr double kSecondColumn = 3.5;
constexpr double kClosingColumn = 7;
constexpr double kLineHeightColumn = 7.5;

std::string printedField(std::span<const char> field) {
    std::string text = core::fieldUtf8(field);
    return text.empty() ? " " : text; // a blank still draws its separator
}

// One line of two columns and the closing separator, then the next line.
void twoColumns(const std::string& first, const std::string& second, Role role, bool advance) {
    PrintState& state = printState();
    setRightAligned(false);
    printText(state.leftStart, state.currentY, first, role, true);
    printText(atInches(kSecondColumn), state.currentY, second, role, true);
    // Only the closing separator is right-aligned; the setting is shared print state and would
    // otherwise carry over to the next text.
    setRightAligned(true);
    printText(atInches(kClosingColumn), state.currentY, " ", role, true);
    setRightAligned(false);
    if (advance)
        state.currentY += state.lineHeight;
}

// The y of the rule under the page's headings; the rows of the page are placed below it.
int gHeaderEnd = 0;

void rule() {
    PrintState& state = printState();
    // The rule lies half a line below the current y, which stays unchanged, and reaches an eighth
    // of a centimetre past the columns on both sides.
    gHeaderEnd = state.currentY + state.lineHeight / 2;
    printRule(state.leftStart - state.centimetreX / 8, gHeaderEnd, atInches(kClosingColumn) + state.centimetreX / 8,
              gHeaderEnd);
}

void overviewHeader() {
    PrintState& state = printState();
    // A counter other than 0 means that a page has filled up: the next frame begins and rows count
    // from 0 again. The first page needs neither.
    if (state.lineCounter != 0) {
        state.job->newFrame();
        state.lineCounter = 0;
    }
    setRightAligned(false);
    state.currentY = state.lineHeight * 3 / 2;
    printText(state.leftStart, state.currentY, "Depotübersicht", Role::heading, false);
    state.currentY = 4 * state.lineHeight;
    // The three heading lines match the three lines that printDepotOverviewRow prints for a depot;
    // change them together.
    twoColumns("Depot-Nummer", "Bank-Nummer", Role::subHeading, true);
    twoColumns("Depot-Bezeichnung", "Depot-Vermerk", Role::subHeading, true);
    twoColumns("Name", "Anschrift", Role::subHeading, true);
    rule();
}

std::string listName(int printKind) {
    switch (printKind) {
    case kSalesListKind:
        return "Verkaufsliste";
    case kStockListKind:
        return "Bestandsliste";
    default:
        return "Ankaufliste";
    }
}

void listHeader(int printKind) {
    PrintState& state = printState();
    if (state.lineCounter != 0) {
        state.job->newFrame();
        state.lineCounter = 0;
    }
    setRightAligned(false);
    const ui::CurrentDepot& depot = ui::program().currentDepot;
    state.currentY = state.lineHeight * 3 / 2;
    printText(state.leftStart, state.currentY, depot.name.empty() ? depot.number : depot.number + ", " + depot.name,
              Role::heading, false);
    state.currentY += state.lineHeight;
    printText(state.leftStart, state.currentY, listName(printKind), Role::heading, false);
    state.currentY = 5 * state.lineHeight;
    printText(atInches(0), state.currentY, " ", Role::subHeading, true);
    const std::pair<double, const char*> heads[] = {{1, "Datum"},   {2, "Anzahl"},    {3, "Kurs"},
                                                    {4.5, "Summe"}, {5.5, "Nebenk."}, {kTotalColumn, "Gesamt"}};
    for (const auto& [inches, text] : heads)
        printText(atInches(inches), state.currentY, text, Role::subHeading, true);
    state.currentY += state.lineHeight;
    rule();
    printText(atInches(kLineHeightColumn), state.currentY, " ", Role::normal, false);
}

// A column of the line with its leading fill characters blanked; a blank for an empty one keeps its separator.
std::string cellText(int column, std::string_view line) {
    std::string text(cutAtTab(columnOfLine(column, line)));
    blankLeadingUnderscores(text, text.size());
    return text;
}

void cell(double inches, const std::string& text) {
    printText(atInches(inches), printState().currentY, text, Role::normal, true);
}

bool printDepotList(int printKind, const platform::Dialog* owner) {
    // The lines come from the dialog's list control, so without a dialog there is nothing to
    // print.
    if (owner == nullptr)
        return false;
    printListLines(owner, kList, [printKind](std::string_view line) { printDepotListLine(printKind, line); });
    // The totals are left out when the run no longer continues after the list lines.
    if (printState().continuing)
        printDepotListTotals(printKind, *owner);
    return true;
}

bool printSingleEntry(const platform::Dialog* owner) {
    if (owner == nullptr)
        return false;
    printDepotEntry(*owner);
    return true;
}

bool printDepotOverview(const platform::Dialog*) {
    std::vector<DepotRecord> records;
    // The rows come from the depot file, so no dialog is needed; a read failure is reported and
    // the records at hand are still printed.
    ui::reportIfUnreadable(readDepots(ui::program().dir, records), kDepotFileName);
    printRows(static_cast<int>(records.size()),
              [&](int i) { printDepotOverviewRow(records[static_cast<std::size_t>(i)]); });
    return true;
}

} // namespace

void printDepotOverviewRow(const DepotRecord& record) {
    PrintState& state = printState();
    if (startsPage(state.lineCounter * kLinesPerDepot, kOverviewReserve, ui::program().settings.linesPerPage))
        overviewHeader();
    state.currentY += state.lineHeight;
    printText(atInches(kLineHeightColumn), state.currentY, " ", Role::normal, false);
    // Counted from the rule, not from the top of the page: headings in their larger fonts would otherwise
    // reach into the first depot.
    state.currentY = gHeaderEnd + state.lineHeight * (state.lineCounter * kLinesPerDepot + 1);
    // The first depot starts one line under the rule, the second five; three of the four lines
    // hold text and the fourth parts the depots.
    twoColumns(printedField(record.number), printedField(record.bankNumber), Role::normal, true);
    twoColumns(printedField(record.designation), printedField(record.remark), Role::normal, true);
    twoColumns(printedField(record.holderName), printedField(record.holderAddress), Role::normal, false);
}

// Tells the kind of line by its first characters: a separator, a heading "Nr", a result line "GuV"
// or an ordinary line of columns. It reads the line counter without advancing it; that is up to
// the caller.
void printDepotListLine(int printKind, std::string_view line) {
    PrintState& state = printState();
    if (startsPage(state.lineCounter, kListReserve, ui::program().settings.linesPerPage))
        listHeader(printKind);
    // A separator line prints nothing, but the page check above has already run for it.
    if (line.starts_with("-"))
        return;
    setRightAligned(false);
    // Counted from the rule under the headings, which their larger fonts push down.
    state.currentY = gHeaderEnd + state.lineHeight * (2 * state.lineCounter + 1) / 2;
    // Multiplying before halving keeps the half line: with a line height of 40 and a counter of 3
    // the row stands 40 * 7 / 2 = 140 below the rule.
    printText(atInches(0), state.currentY, " ", Role::normal, false);
    if (line.starts_with("Nr")) {
        // Raised by three tenths of a line, 12 units for a height of 40, and printed whole up to
        // the first tab instead of being split into columns.
        state.currentY -= state.lineHeight * 3 / 10;
        cell(0, std::string(cutAtTab(line)));
        cell(kClosingColumn, " ");
    } else if (line.starts_with("GuV")) {
        // A result line has its own column numbers: its columns 2 and 4 belong under "Summe" and
        // "Gesamt", where ordinary lines have columns 4 and 6. The blanks only draw the
        // separators.
        for (double inches : {0.0, 1.0, 2.0, 3.0})
            cell(inches, " ");
        cell(4.5, cellText(2, line));
        cell(5.5, " ");
        cell(kTotalColumn, cellText(4, line));
    } else {
        cell(0, " ");
        const std::pair<int, double> columns[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4.5}, {5, 5.5}, {6, kTotalColumn}};
        for (const auto& [column, inches] : columns)
            cell(inches, cellText(column, line));
    }
}

void printDepotListTotals(int printKind, const platform::Dialog& list) {
    PrintState& state = printState();
    const auto text = [&](int id) { return platform::firstCharacters(readItemText(list, id), kTotalsTextLength); };
    // The y of a row follows from the counter, so adding 2 leaves a gap of two lines before the
    // sums.
    state.lineCounter += 2;
    const struct {
        const char* label;
        int value, fees, total;
    } rows[] = {{"Bestand", 101, 105, 109}, {"Verkauf", 102, 107, 110}, {"GuV.", 106, 108, 111}};
    for (const auto& row : rows) {
        // Built like a list line, so that printDepotListLine puts the label under "Datum" and the
        // amounts under the last three headings. The leading tab also keeps the row labelled
        // "GuV." from being taken for a result line.
        printDepotListLine(printKind, std::string("\t| ") + row.label + "\t| \t| \t| " + text(row.value) + "\t| " +
                                          text(row.fees) + "\t| " + text(row.total));
        // This loop advances the counter itself; without it the three rows would be printed on top
        // of each other.
        ++state.lineCounter;
    }
    setRightAligned(false);
    state.currentY += 3 * state.lineHeight;
    const std::pair<const char*, int> totals[] = {
        {"Anzahl Gesamt: ", 103}, {"Ergebnis ohne Nebenkosten: ", 113}, {"Ergebnis incl. Nebenkosten: ", 114}};
    for (const auto& [label, id] : totals) {
        printText(state.leftStart, state.currentY, label, Role::subHeading, true);
        printText(atInches(3), state.currentY, text(id), Role::subHeading, false);
        state.currentY += state.lineHeight;
    }
}

// Fills one page from the fields of the entry dialog, as they stand there, with purchase and sale
// side by side.
void printDepotEntry(const platform::Dialog& entryDialog) {
    using namespace aktdep;
    PrintState& state = printState();
    const auto text = [&](int id) { return readItemText(entryDialog, id); };
    setRightAligned(false);
    state.currentY = state.lineHeight * 3 / 2;
    printText(state.leftStart, state.currentY, text(kPosition), Role::heading, false);
    state.currentY += state.lineHeight;
    printText(state.leftStart, state.currentY,
              "AuftragsNr: " + text(kOrderNumber) + ", " + "KennNr: " + text(kIdNumber), Role::heading, false);
    state.currentY += state.lineHeight * 3 / 2;
    printText(state.leftStart, state.currentY, text(kRemark), Role::heading, false);

    state.currentY = 7 * state.lineHeight;
    printText(state.leftStart, state.currentY, "Bedeutung", Role::subHeading, true);
    printText(atInches(3), state.currentY, "Ankauf", Role::subHeading, true);
    printText(atInches(5), state.currentY, "Verkauf", Role::subHeading, true);
    state.currentY += state.lineHeight;
    rule();
    printText(atInches(kLineHeightColumn), state.currentY, " ", Role::normal, false);

    const auto date = [&](const SideControls& side) {
        return text(side.date[0]) + "." + text(side.date[1]) + "." + text(side.date[2]);
    };
    // `advance` is the distance from the line above, taken before printing: 1 follows directly, 2
    // leaves one line blank.
    const auto row = [&](int advance, const char* label, const std::string& purchase, const std::string& sale) {
        state.currentY += advance * state.lineHeight;
        printText(state.leftStart, state.currentY, label, Role::subHeading, true);
        printText(atInches(3), state.currentY, purchase, Role::normal, true);
        printText(atInches(5), state.currentY, sale, Role::normal, true);
    };
    row(3, "Datum", date(kPurchase), date(kSale));
    row(2, "Kurs", text(kPurchase.price), text(kSale.price));
    row(2, "Stückzahl", text(kPurchase.quantity), text(kSale.quantity));
    const std::pair<int, const char*> fees[] = {{2, "Provision"}, {1, "Courtage"},      {1, "Börsenumsatzsteuer"},
                                                {1, "Gebühren"},  {1, "Eigene Spesen"}, {1, "Fremde Spesen"}};
    // The labels are matched to the fee fields by index alone, so kFeeCount may not exceed the
    // table and both must keep one order.
    for (std::size_t fee = 0; fee < kFeeCount; ++fee)
        row(fees[fee].first, fees[fee].second, text(kPurchase.fees[fee]), text(kSale.fees[fee]));
    row(2, "Gesamt", text(kPurchase.total), text(kSale.total));

    state.currentY += 2 * state.lineHeight;
    rule();
    const std::pair<int, const char*> results[] = {{2, "Kursgewinn einzeln"},
                                                   {2, "Kursgewinn gesamt"},
                                                   {1, "Kursgewinn in %"},
                                                   {2, "Kursgewinn incl. Nk."},
                                                   {1, "Kursgewinn incl. Nk. in %"}};
    // In the order of `results`, whose labels are matched to these ids by index.
    const int resultIds[] = {kGainPerUnit, kGain, kGainPercent, kGainAfterFees, kGainAfterFeesPercent};
    for (std::size_t i = 0; i < std::size(results); ++i) {
        state.currentY += results[i].first * state.lineHeight;
        printText(state.leftStart, state.currentY, results[i].second, Role::subHeading, true);
        printText(atInches(3), state.currentY, text(resultIds[i]), Role::subHeading, false);
    }
}

void registerPrintouts() {
    registerPrintout(kDepotOverviewKind, printDepotOverview);
    registerPrintout(kDepotEntryKind, printSingleEntry);
    // One handler serves all three lists. The kind is captured by copy, because the handler is
    // called after the loop variable is gone.
    for (int kind : {kPurchaseListKind, kSalesListKind, kStockListKind})
        registerPrintout(kind, [kind](const platform::Dialog* owner) { return printDepotList(kind, owner); });
}

} // namespace depots
