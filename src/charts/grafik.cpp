/*
 * Runs the modal chart window. openChart puts the display number into the program state and the
 * window procedure then serves the messages: the first one sizes the window and resets the shared
 * `state`, paint messages draw from the display number and `state`, and clicks go to the button
 * actions. Those actions draw nothing themselves; they change `state` or the settings and
 * invalidate the window, so that the next paint shows the result. The chart data has to be filled
 * before the window opens.
 */
#include "charts/grafik.h"

#include "charts/chart_engine.h"
#include "charts/grlayout.h"
#include "printing/print_run.h"
#include "resources/dialogs/grafik.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <algorithm>

namespace charts {
namespace {

using platform::Dialog;

constexpr int kPrint = 101;
constexpr int kHelp = 102;
constexpr int kBack = 103;
constexpr int kNumbers = 104;
constexpr int kLayout = 105;
constexpr int kHelpTopic = 207;
constexpr int kYearChart = 418;
// The window takes up to this share of the main window.
constexpr double kScreenShare = 0.9;

struct WindowState {
    bool numbers = false;   // the text display
    bool justShown = false; // the numbers were asked for and have not been painted yet
};

// One state serves the module. It is reset when a window starts and again after it has closed, so
// numbersShown() is false while no chart is open.
WindowState state;

// The chart window grows with the screen, keeping its proportions; the buttons keep their size and their
// distance from the lower right corner.
void fitToMainWindow(Dialog& dialog) {
    const platform::Rect client = ui::program().host->mainWindowClientRect();
    const platform::Rect rect = dialog.rect();
    // The smaller of the two ratios wins, so neither side passes its share. A 600 x 400 window in
    // a 1000 x 800 client area gets min(1.5, 1.8) = 1.5 and becomes 900 x 600.
    const double scale =
        std::min(client.width() * kScreenShare / rect.width(), client.height() * kScreenShare / rect.height());
    // The window is only ever enlarged; at 1 or less it keeps the size and place it has.
    if (scale <= 1)
        return;
    const int width = static_cast<int>(rect.width() * scale);
    const int height = static_cast<int>(rect.height() * scale);
    for (const platform::ControlState& control : dialog.controls()) {
        const platform::Rect r = control.rect;
        // The gap to the right edge is kept: when the width goes from 600 to 900, a button ending
        // at 580 ends at 880.
        const int right = width - (rect.width() - r.right);
        const int bottom = height - (rect.height() - r.bottom);
        dialog.moveControl(control.id(), {right - r.width(), bottom - r.height(), right, bottom});
    }
    dialog.moveDialog({rect.left, rect.top, rect.left + width, rect.top + height});
    ui::centreDialog(dialog, 0);
}

void init(Dialog& dialog) {
    fitToMainWindow(dialog);
    dialog.setText(kNumbers, "Text ein");
    dialog.enable(kNumbers, true);
    state = {};
}

void paint(const platform::Message& message) {
    platform::Surface& surface = *message.surface;
    const ChartArea area =
        prepareChartArea(surface, Target::window, {message.clientRect.width(), message.clientRect.height()});
    // The first paint after switching on and the later ones place the value table differently, so
    // the two cases have to be told apart here.
    const TablePlacement table = !state.numbers    ? TablePlacement::none
                                 : state.justShown ? TablePlacement::justShown
                                                   : TablePlacement::repainted;
    drawChart(surface, area, Target::window, table);
    if (state.numbers && ui::program().chartDisplay == kYearChart)
        drawYearTable(surface, area, Target::window);
    // Cleared after drawing, because the placement above still needs the flag.
    state.justShown = false;
}

// The year table covers the whole chart: printing and changing the layout wait until it is switched off.
void toggleNumbers(Dialog& dialog) {
    const bool year = ui::program().chartDisplay == kYearChart;
    state.numbers = !state.numbers;
    state.justShown = state.numbers;
    dialog.setText(kNumbers, state.numbers ? "Text aus" : "Text ein");
    if (year) {
        dialog.show(kPrint, !state.numbers);
        dialog.show(kLayout, !state.numbers);
    }
    dialog.invalidate();
}

void changeLayout(Dialog& dialog) {
    openGrlayout(&dialog);
    // The layout dialog ends any first showing, and the window is repainted whether or not a new
    // layout was set.
    state.justShown = false;
    dialog.invalidate();
}

void command(Dialog& dialog, int id) {
    switch (id) {
    case kPrint:
        printing::printRun(&dialog, ui::program().dialogMode);
        break;
    case kLayout:
        changeLayout(dialog);
        break;
    case kNumbers:
        toggleNumbers(dialog);
        break;
    case kHelp:
        ui::showHelpOn(kHelpTopic);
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

bool GRAFIKMSGPROC(Dialog& dialog, const platform::Message& message) {
    switch (message.kind) {
    case platform::MessageKind::Init:
        init(dialog);
        return true;
    case platform::MessageKind::Paint:
        paint(message);
        return true;
    case platform::MessageKind::Close:
        dialog.end(0);
        return true;
    case platform::MessageKind::Command:
        if (message.notification == platform::Notification::Clicked)
            command(dialog, message.controlId);
        return true;
    }
    return false;
}

int openChart(Dialog* owner, int display) {
    ui::Program& p = ui::program();
    // Has to be set before runModal, which returns only when the window has ended; painting and
    // the buttons read it in between.
    p.chartDisplay = static_cast<std::int16_t>(display);
    const int result = p.host->runModal(resources::grafikTemplate(), GRAFIKMSGPROC, owner);
    p.chartDisplay = 0;
    state = {};
    return result;
}

bool numbersShown() {
    return state.numbers;
}

} // namespace charts
