/*
 * Prints positions, the price overview and the price entries as lists, and registers one function
 * for each of these print kinds. The row functions share one order: beginListRow with the title
 * and columns, placeListRow, then the cells at the current height. Positions and the overview are
 * read afresh from the data files, while the price entries come from the list of the owning
 * dialog. Price rows are taken apart again from finished list lines, so their column numbers must
 * match the order in which priceEntryLine and overviewLine write them.
 */
#include "positions/printouts.h"

#include "core/cp1252.h"
#include "core/fixed_text.h"
#include "platform/text_utf8.h"
#include "positions/price_lists.h"
#include "printing/list_columns.h"
#include "printing/list_page.h"
#include "printing/print_kinds.h"
#include "printing/print_primitives.h"
#include "printing/print_run.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <algorithm>

namespace positions {
namespace {

using namespace printing;

constexpr int kReserve = 8;
constexpr std::size_t kRemarkLength = 50;
constexpr std::size_t kDividendLength = 19;
constexpr std::size_t kDifferenceLength = 10;
constexpr std::size_t kTypeCodeLength = 3;

// Takes its height from the shared print state, so the row must have been placed before.
void cell(double inches, std::string_view text) {
    printText(atInches(inches), printState().currentY, text, Role::normal, true);
}

std::string withDividend(std::string name, std::string_view dividend) {
    if (!dividend.empty())
        name += ", " + std::string(dividend);
    return name;
}

std::string blanked(std::string text) {
    // The underscores only fill the column on screen; replaced by blanks, "___123.45" keeps its
    // width on paper.
    blankLeadingUnderscores(text, text.size());
    return text;
}

// A remark may hold line breaks; paper gets them as blanks.
std::string oneLine(std::string text) {
    // Replaced one for one: a CR LF pair gives two blanks and the length stays the same.
    std::ranges::replace(text, '\r', ' ');
    std::ranges::replace(text, '\n', ' ');
    return text;
}

} // namespace

void printPositionRow(const positions::PositionRecord& position) {
    beginListRow(kReserve, {"Positionsübersicht", {{0, "Position"}, {3.5, "Typ"}, {4, "Bemerkung"}}, false});
    placeListRow(kReserve);
    const std::string remark = oneLine(platform::firstCharacters(core::fieldUtf8(position.remark), kRemarkLength));
    cell(0, withDividend(core::fieldUtf8(position.name), core::fieldUtf8(position.dividend)));
    cell(3.5, platform::firstCharacters(core::fieldUtf8(position.type), kTypeCodeLength));
    cell(4, remark.empty() ? " " : remark);
}

void printPriceOverviewRow(std::string_view line) {
    const ui::Program& p = ui::program();
    beginListRow(kReserve, {"Kursübersicht",
                            {{0, "Position"},
                             {2.5, positions::dayText(p.displayedDay)},
                             {4, positions::dayText(p.previousTradingDay)},
                             {5.5, "Differenz"}},
                            true});
    placeListRow(kReserve);
    // Columns count from 0: number, type, name, dividend, the two prices, then the difference with
    // the percentage behind a tab.
    cell(0, withDividend(columnOfLine(2, line), platform::firstCharacters(columnOfLine(3, line), kDividendLength)));
    cell(2.5, blanked(columnOfLine(4, line)));
    cell(4, blanked(columnOfLine(5, line)));
    cell(5.5, " ");
    // The difference with its direction; an unchanged price has none (two blanks keep the decimals in line), a
    // missing one no difference at all.
    std::string difference(cutAtTab(columnOfLine(6, line)).substr(0, kDifferenceLength));
    // The cut at the tab has already removed the percentage. An unchanged "____0.00" gets two
    // blanks here and is then as long as the ten characters kept above.
    if (!difference.empty() && !difference.ends_with(" +") && !difference.ends_with(" -"))
        difference += "  ";
    // Without two prices the column begins with the tab, so nothing is left of it to print.
    if (!difference.empty()) {
        setRightAligned(true);
        printText(atInches(6.5), printState().currentY, blanked(difference), Role::normal, false);
        // The alignment is shared print state; left on, it would also apply to the cells that
        // follow.
        setRightAligned(false);
    }
    cell(kClosingColumn, " ");
}

void printPriceEntryRow(std::string_view line) {
    beginListRow(kReserve,
                 {"Kurseingaben",
                  {{0, "Nr."}, {1, "Position"}, {4, "Kurswert am " + positions::dayText(ui::program().displayedDay)}},
                  true});
    placeListRow(kReserve);
    cell(0, columnOfLine(0, line));
    cell(1, columnOfLine(1, line));
    // The price is the last column of this line, so the hidden record number hangs on it behind a
    // tab and has to be cut off.
    cell(4, blanked(std::string(cutAtTab(columnOfLine(2, line)))));
    cell(kClosingColumn, " ");
}

namespace {

constexpr int kPriceEntryList = 101;

bool printPositions(const platform::Dialog*) {
    std::vector<PositionRecord> records;
    // A read error is reported, but the printout goes on with the records that were read.
    if (readPositions(ui::program().dir, records) == core::FileStatus::ioError)
        ui::reportUnreadable({kPositionFileName});
    printRows(static_cast<int>(records.size()), [&](int i) { printPositionRow(records[static_cast<std::size_t>(i)]); });
    return true;
}

// Every position, whatever type the overview dialog shows.
bool printPriceOverview(const platform::Dialog*) {
    const ui::Program& p = ui::program();
    std::vector<DayPriceRow> rows;
    // rows is passed on by reference, so unreadableFiles sees it filled even though the reading
    // happens in another argument of the same call.
    ui::reportUnreadable(unreadableFiles(readDayPrices(p.dir, {p.displayedDay, p.previousTradingDay}, rows), rows));
    printRows(static_cast<int>(rows.size()), [&](int i) {
        const DayPriceRow& row = rows[static_cast<std::size_t>(i)];
        // Goes through the text line of the overview dialog, so paper and screen show the same
        // figures.
        printPriceOverviewRow(overviewLine(row, priceChange(row)));
    });
    return true;
}

bool printPriceEntries(const platform::Dialog* owner) {
    // Prints what the dialog's list holds at this moment and, unlike the other two, needs the
    // owner for it.
    printListLines(owner, kPriceEntryList, printPriceEntryRow);
    return true;
}

} // namespace

void registerPrintouts() {
    registerPrintout(kind::kPositionsOverview, printPositions);
    registerPrintout(kind::kPriceOverview, printPriceOverview);
    registerPrintout(kind::kPriceEntries, printPriceEntries);
}

} // namespace positions
