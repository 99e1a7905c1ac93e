#include "depots/printouts.h"

#include "core/cp1252.h"
#include "core/fixed_text.h"
#include "depots/depot_file.h"
#include "printing/page_model.h"
#include "printing/print_primitives.h"
#include "printing/print_run.h"
#include "ui/program.h"

#include <array>
#include <string>

namespace depots {
namespace {

using namespace printing;

constexpr int kDepotOverviewKind = 320;
constexpr int kOverviewReserve = 10;
constexpr int kLinesPerDepot = 4;
constexpr double kSecondColumn = 3.5;
constexpr double kClosingColumn = 7;
constexpr double kLineHeightColumn = 7.5;

std::string fieldUtf8(std::span<const char> field) {
    const std::string text = core::toUtf8(core::fieldText(field));
    return text.empty() ? " " : text; // a blank still draws its separator
}

// One line of two columns and the closing separator, then the next line.
void twoColumns(const std::string& first, const std::string& second, Role role, bool advance) {
    PrintState& state = printState();
    setRightAligned(false);
    printText(state.leftStart, state.currentY, first, role, true);
    printText(atInches(kSecondColumn), state.currentY, second, role, true);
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
    gHeaderEnd = state.currentY + state.lineHeight / 2;
    printRule(state.leftStart - state.centimetreX / 8, gHeaderEnd, atInches(kClosingColumn) + state.centimetreX / 8,
              gHeaderEnd);
}

void overviewHeader() {
    PrintState& state = printState();
    if (state.lineCounter != 0) {
        state.job->newFrame();
        state.lineCounter = 0;
    }
    setRightAligned(false);
    state.currentY = state.lineHeight * 3 / 2;
    printText(state.leftStart, state.currentY, "Depotübersicht", Role::heading, false);
    state.currentY = 4 * state.lineHeight;
    twoColumns("Depot-Nummer", "Bank-Nummer", Role::subHeading, true);
    twoColumns("Depot-Bezeichnung", "Depot-Vermerk", Role::subHeading, true);
    twoColumns("Name", "Anschrift", Role::subHeading, true);
    rule();
}

bool printDepotOverview(const platform::Dialog*) {
    std::vector<DepotRecord> records;
    readDepots(ui::program().dir, records);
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
    twoColumns(fieldUtf8(record.number), fieldUtf8(record.bankNumber), Role::normal, true);
    twoColumns(fieldUtf8(record.designation), fieldUtf8(record.remark), Role::normal, true);
    twoColumns(fieldUtf8(record.holderName), fieldUtf8(record.holderAddress), Role::normal, false);
}

void registerPrintouts() {
    registerPrintout(kDepotOverviewKind, printDepotOverview);
}

} // namespace depots
