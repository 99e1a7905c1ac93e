/*
 * Runs the quick information dialog, a list of dated values for one of several kinds. The
 * program's dialogMode selects the kind, and with it the title, help topic and chart, so it must
 * be set before openQuickInfo and stay unchanged while the dialog is open. init fills the list and
 * the line count, and paint shows that count in the header. The chart is built from the list's own
 * lines, while the printout starts from the mode alone.
 */
#include "evaluation/aktqui.h"

#include "charts/chart_data.h"
#include "charts/grafik.h"
#include "core/file_io.h"
#include "core/period_text.h"
#include "evaluation/header_texts.h"
#include "evaluation/heading_rules.h"
#include "evaluation/quick_info.h"
#include "evaluation/quick_info_chart.h"
#include "positions/position_file.h"
#include "printing/print_run.h"
#include "resources/dialogs/aktqui.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <string>
#include <vector>

namespace evaluation {
namespace {

using platform::Dialog;
using ui::program;

constexpr int kList = 404;
constexpr int kDateHeading = 101;
constexpr int kValueHeading = 120;
constexpr int kChart = 103;
constexpr int kPrint = 112;
constexpr int kHelp = 118;
constexpr int kBack = 119;
constexpr int kFrameColour = 4;
constexpr int kHeaderHeight = 67;
constexpr int kHeaderLineStep = 15;
// The help topics of the kinds, in the order of QuickInfoKind.
constexpr int kHelpTopics[] = {301, 302, 303, 304, 305, 306, 307, 308, 309, 310};

// The ruled frame around the column heads and the rules between them, in dialog units.
constexpr platform::Rect kHeadingFrame{5, 47, 5 + 265, 47 + 14};
constexpr platform::Rect kRules[] = {{7, 59, 7 + 261, 59 + 1},    {7, 47, 7 + 261, 47 + 2},
                                     {6, 48, 6 + 1, 48 + 12},     {268, 48, 268 + 1, 48 + 12},
                                     {207, 48, 207 + 1, 48 + 11}, {130, 49, 130 + 1, 49 + 11}};

// Lines listed when the dialog opened; the header shows it.
int gLineCount = 0;

// Looks the kind up anew on each call. A mode that is no quick information yields kNone, which is
// static so that the returned reference stays valid.
const QuickInfoKindInfo& currentKind() {
    static const QuickInfoKindInfo kNone{0, QuickInfoKind::highest, "", 0};
    const QuickInfoKindInfo* info = quickInfoKind(program().dialogMode);
    return info ? *info : kNone;
}

void paint(const platform::Message& message) {
    platform::Surface& surface = *message.surface;
    ui::paintDialogFrame(message.clientRect, surface, kFrameColour);
    ui::paintHeaderBand(message.clientRect, surface, kHeaderHeight,
                        {kindTitleText(program().dialogMode), selectedTypeText(program().typeFilter),
                         core::periodText(program().settings.period), "Anzahl Einträge: " + std::to_string(gLineCount)},
                        kHeaderLineStep);
    paintHeadingRules(surface, {&kHeadingFrame, 1}, kRules);
}

void init(Dialog& dialog) {
    dialog.setTabStops(kList, {124, 200});
    dialog.setText(kDateHeading, " Datum");
    dialog.setText(kValueHeading, " Wert");
    // Period, type filter and kind are read once here; changing them later does not refill the
    // list.
    const QuickInfoList list =
        quickInfoLines(program().dir, {program().settings.period, program().typeFilter, currentKind().kind});
    for (const std::string& line : list.lines)
        dialog.addItem(kList, line);
    // Set before the empty case is handled, so the header shows 0 rather than the count of an
    // earlier dialog.
    gLineCount = static_cast<int>(list.lines.size());
    // Files that could not be read are reported after the list is filled, so lines from the other
    // files still appear.
    ui::reportUnreadable(list.unreadableFiles);
    if (gLineCount > 0) {
        dialog.setCurrentSelection(kList, 0);
        return;
    }
    // With no lines there is nothing to chart or print, so both buttons are switched off for as
    // long as the dialog is open.
    dialog.enable(kChart, false);
    dialog.enable(kPrint, false);
}

void print(Dialog& dialog) {
    const auto path = program().dir.find(positions::kPositionFileName);
    // The lookup may find no path, and a found path may no longer exist; either way the user gets
    // a warning and no print run starts.
    if (!path || !core::fileExists(*path)) {
        ui::warn(601);
        return;
    }
    printing::printRun(&dialog, program().dialogMode);
}

// Takes the texts back from the dialog, since init keeps the count but not the lines. A line that
// cannot be read becomes an empty text, so the later indexes do not shift.
std::vector<std::string> listLines(const Dialog& dialog) {
    std::vector<std::string> lines;
    for (int i = 0; i < dialog.itemCount(kList); ++i)
        lines.push_back(dialog.itemText(kList, i).value_or(""));
    return lines;
}

// The chart of the sixteen lines from the top of the list; the day texts of those values are cleared.
void showChart(Dialog& dialog) {
    const QuickInfoKindInfo& kind = currentKind();
    // The top index counts from 0, and a negative one is treated as 0. Scrolled down by 5 lines,
    // the chart starts with the sixth.
    const QuickInfoChart chart = prepareQuickInfoChart(
        listLines(dialog), static_cast<std::size_t>(std::max(dialog.topIndex(kList), 0)), kind.kind);
    charts::ChartData& data = charts::chartData();
    // Writes all kChartLines places of the shared chart data, so no value, direction, label or day
    // text of an earlier chart is left in them.
    for (std::size_t i = 0; i < kChartLines; ++i) {
        data.values[i] = chart.values[i];
        data.directions[i] = chart.directions[i];
        data.labels[i] = chart.labels[i];
        data.dayTexts[i].clear();
    }
    charts::openChart(&dialog, kind.chartDisplay);
}

void command(Dialog& dialog, int id) {
    switch (id) {
    case kChart:
        showChart(dialog);
        break;
    case kPrint:
        print(dialog);
        break;
    case kHelp:
        // The kind's numeric value is the index: value 2 opens topic 303. A new kind needs its
        // topic at the same place in kHelpTopics, or the access runs past the end.
        ui::showHelpOn(kHelpTopics[static_cast<std::size_t>(currentKind().kind)]);
        break;
    case kBack:
    case platform::kIdCancel:
        dialog.end(0);
        break;
    default:
        break;
    }
}

} // namespace

bool AKTQUIMSGPROC(Dialog& dialog, const platform::Message& message) {
    switch (message.kind) {
    case platform::MessageKind::Init:
        init(dialog);
        return true;
    case platform::MessageKind::Command:
        // Selecting or double-clicking in the list also arrives as a command; anything but a click
        // is accepted without effect.
        if (message.notification == platform::Notification::Clicked)
            command(dialog, message.controlId);
        return true;
    case platform::MessageKind::Paint:
        paint(message);
        return true;
    case platform::MessageKind::Close:
        dialog.end(0);
        return true;
    }
    return false;
}

int openQuickInfo() {
    // Opened without an owner dialog. The result is the value given to end(), which is 0 on every
    // way out here.
    return program().host->runModal(resources::aktquiTemplate(), AKTQUIMSGPROC, nullptr);
}

} // namespace evaluation
