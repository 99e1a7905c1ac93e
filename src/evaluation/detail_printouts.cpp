#include "core/period_text.h"
#include "evaluation/aktges.h"
#include "evaluation/print_cells.h"
#include "evaluation/printouts.h"
#include "printing/list_columns.h"
#include "printing/list_page.h"
#include "printing/print_primitives.h"
#include "printing/print_run.h"
#include "ui/program.h"

#include <string>

namespace evaluation {
namespace {

using namespace printing;

// Lines above the first row: the position and the period in the heading font, the column heads and some space.
// Ten lines of normal text leave the first row clear of the heads' rule with the shipped fonts; eight would
// print it across the heads.
constexpr int kDetailReserve = 10;
constexpr int kDetailList = 105;
constexpr int kRankedRows = 16;

std::string positionTitle() {
    return shownDetail().typeText + ", " + shownDetail().name;
}

// One line of the detail list: place, date, price, difference, percentage; the position and the period on top of
// every page.
void printDetailRow(std::string_view line) {
    beginListRow(kDetailReserve,
                 {positionTitle(),
                  {{0, "Nr."}, {0.5, "TT.MM.JJ"}, {1.5, "Kurswert"}, {3.5, "Differenz"}, {5.5, "in Prozent"}},
                  true},
                 {{core::periodText(ui::program().settings.period)}});
    placeListRow(kDetailReserve);
    printCell(0, columnOfLine(0, line));
    printCell(0.5, columnOfLine(1, line));
    printCell(1.5, blankedFill(columnOfLine(2, line)));
    const std::string difference = columnOfLine(3, line);
    if (difference.empty())
        return;
    printCell(3.5, blankedFill(difference));
    printCell(5.5, blankedFill(columnOfLine(4, line)));
    printCell(kClosingColumn, " ");
}

bool printDetail(const platform::Dialog* owner) {
    printListLines(owner, kDetailList, printDetailRow);
    return true;
}

// A caption in the sub-heading font with its value two inches to the right, then `advance` lines down.
void captionLine(std::string_view caption, const std::string& value, int advance) {
    PrintState& state = printState();
    printText(state.leftStart, state.currentY, caption, Role::subHeading, true);
    printText(atInches(2), state.currentY, value, Role::subHeading, false);
    state.currentY += advance * state.lineHeight;
}

// The four tables side by side: value and date of each, the values' fill blanked as in every printout.
struct TableColumn {
    int list;
    double inches;
    const char* heading;
};
constexpr TableColumn kTables[] = {
    {106, 0, "Höchstwerte"}, {107, 1.75, "Tiefstwerte"}, {108, 3.5, "Höchst-Gewinne"}, {109, 5.25, "Höchst-Verluste"}};
constexpr double kDateOffset = 0.9;

bool printOverallOverview(const platform::Dialog* owner) {
    if (owner == nullptr)
        return false;
    PrintState& state = printState();
    setRightAligned(false);
    state.currentY = state.lineHeight * 3 / 2;
    printText(state.leftStart, state.currentY, positionTitle(), Role::heading, false);
    state.currentY += state.lineHeight;
    printText(state.leftStart, state.currentY, "Gesamtübersicht", Role::heading, false);
    state.currentY += 2 * state.lineHeight;
    captionLine("Gesamt: ", readItemText(*owner, 102), 1);
    captionLine("Zugänge: ", readItemText(*owner, 103), 1);
    captionLine("Abgänge: ", readItemText(*owner, 104), 1);
    captionLine("Gleich: ", readItemText(*owner, 105), 2);
    captionLine("Erster Eintrag: ", readItemText(*owner, 112), 1);
    captionLine("Letzter Eintrag: ", readItemText(*owner, 113), 3);
    for (const TableColumn& table : kTables)
        printText(atInches(table.inches), state.currentY, table.heading, Role::subHeading, true);
    printCell(kClosingColumn, " ");
    state.currentY += state.lineHeight;
    printRule(state.leftStart - state.centimetreX / 8, state.currentY + state.lineHeight / 2,
              atInches(7) + state.centimetreX / 8, state.currentY + state.lineHeight / 2);
    for (int k = 0; k < kRankedRows; ++k) {
        state.currentY += state.lineHeight;
        for (const TableColumn& table : kTables)
            printCell(table.inches, " ");
        printCell(kClosingColumn, " ");
        if (!owner->itemText(kTables[0].list, k))
            break;
        for (const TableColumn& table : kTables) {
            const auto line = owner->itemText(table.list, k);
            if (!line)
                continue;
            printCell(table.inches, blankedFill(columnOfLine(0, *line)), false);
            printCell(table.inches + kDateOffset, columnOfLine(1, *line), false);
        }
    }
    return true;
}

} // namespace

void registerDetailPrintouts() {
    registerPrintout(ui::mode::kPositionDetail, printDetail);
    registerPrintout(ui::mode::kOverallInformation, printOverallOverview);
}

} // namespace evaluation
