#include "evaluation/printouts.h"

#include "core/period_text.h"
#include "evaluation/header_texts.h"
#include "evaluation/print_cells.h"
#include "evaluation/quick_info.h"
#include "printing/list_columns.h"
#include "printing/list_page.h"
#include "printing/print_primitives.h"
#include "printing/print_run.h"
#include "ui/program.h"

#include <string>

namespace evaluation {
namespace {

using namespace printing;

// Lines above the first row: three header lines, the column heads and some space.
constexpr int kReserve = 13;
constexpr int kQuickInfoList = 404;
constexpr double kDateColumn = 3.5;
constexpr double kValueColumn = 5;

// One line of the quick info list: name, date or date range, figure; a header on every page.
void printQuickInfoRow(int printKind, std::string_view line) {
    const ui::Program& p = ui::program();
    beginListRow(kReserve,
                 {kindTitleText(printKind), {{0, "Position"}, {kDateColumn, "Datum"}, {kValueColumn, "Wert"}}, true},
                 {{selectedTypeText(p.typeFilter), core::periodText(p.settings.period)}});
    placeListRow(kReserve);
    printCell(0, columnOfLine(0, line));
    printCell(kDateColumn, columnOfLine(1, line));
    printCell(kValueColumn, blankedFill(columnOfLine(2, line)));
    printCell(kClosingColumn, " ");
}

// The list box of the dialog that asked.
bool printQuickInfo(int printKind, const platform::Dialog* owner) {
    printListLines(owner, kQuickInfoList, [printKind](std::string_view line) { printQuickInfoRow(printKind, line); });
    return true;
}

} // namespace

void registerPrintouts() {
    for (const QuickInfoKindInfo& kind : quickInfoKinds())
        registerPrintout(kind.dialogMode, [printKind = kind.dialogMode](const platform::Dialog* owner) {
            return printQuickInfo(printKind, owner);
        });
    registerDetailPrintouts();
}

} // namespace evaluation
