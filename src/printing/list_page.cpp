/*
 * Lays out list pages: a header on top and rows at computed heights below it. For each row a
 * printout calls beginListRow, then placeListRow, then prints the cells at state.currentY;
 * printRows raises the line counter afterwards.
 */
#include "printing/list_page.h"

#include "printing/page_model.h"
#include "printing/print_primitives.h"
#include "ui/program.h"

#include <algorithm>

namespace printing {
namespace {

constexpr double kRuleInches = 7;
constexpr double kRowHeightColumn = 7.5;

void drawHeader(const ListHeader& header, const ListSubtitles& subtitles) {
    PrintState& state = printState();
    setRightAligned(false);
    state.currentY = state.lineHeight * 3 / 2;
    printText(state.leftStart, state.currentY, header.title, Role::heading, false);
    for (const std::string& line : subtitles.lines) {
        state.currentY += state.lineHeight;
        printText(state.leftStart, state.currentY, line, Role::heading, false);
    }
    // With a line height of 40 and no subtitles the title is at 60 and the headings go to 160, the
    // larger of 160 and 140. One subtitle at 100 moves them to 180.
    state.currentY = std::max(4 * state.lineHeight, state.currentY + 2 * state.lineHeight);
    for (const ColumnHeading& heading : header.headings)
        printText(atInches(heading.inches), state.currentY, heading.text, Role::subHeading, true);
    if (header.closingSeparator)
        printText(atInches(kClosingColumn), state.currentY, " ", Role::normal, true);
    state.currentY += state.lineHeight;
    // Right under the headings: half a line lower would strike through the first row.
    printRule(state.leftStart - state.centimetreX / 8, state.currentY, atInches(kRuleInches) + state.centimetreX / 8,
              state.currentY);
}

} // namespace

void beginListRow(int reserve, const ListHeader& header, const ListSubtitles& subtitles) {
    PrintState& state = printState();
    if (!startsPage(state.lineCounter, reserve, ui::program().settings.linesPerPage))
        return;
    // A counter of 0 means that no row is on the page yet, so ending it would put out an empty
    // page.
    if (state.lineCounter != 0) {
        state.job->newFrame();
        state.lineCounter = 0;
    }
    drawHeader(header, subtitles);
}

void placeListRow(int reserve) {
    PrintState& state = printState();
    setRightAligned(false);
    state.currentY += state.lineHeight;
    printText(atInches(kRowHeightColumn), state.currentY, " ", Role::normal, false);
    // Computing from the counter keeps rows on a fixed grid whatever was printed before: counter
    // 0, reserve 5 and line height 40 give 220, five and a half lines down.
    state.currentY = (2 * state.lineCounter + 2 * reserve + 1) * state.lineHeight / 2;
}

} // namespace printing
