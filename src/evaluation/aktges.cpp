/*
 * Runs the dialog that lists one position's prices and leads from there to other positions, price
 * correction, charts and printing. AKTGESMSGPROC hands its messages to init, command and paint.
 * The program's currentPositionIndex says which position to load, fillDetailList loads it into
 * gShown, and the header, the charts and the overall overview read it there. Moving to another
 * position goes through showPosition, which keeps index, list and header in step.
 * openPositionDetail empties gShown once the dialog has closed.
 */
#include "evaluation/aktges.h"

#include "charts/chart_data.h"
#include "charts/grafik.h"
#include "core/cp1252.h"
#include "core/dates.h"
#include "core/fixed_text.h"
#include "core/list_line.h"
#include "core/period_text.h"
#include "core/text_lines.h"
#include "evaluation/calendar_prices.h"
#include "evaluation/detail_charts.h"
#include "evaluation/heading_rules.h"
#include "positions/aktein.h"
#include "positions/auswahl.h"
#include "positions/position_file.h"
#include "positions/price_file.h"
#include "positions/price_paging.h"
#include "printing/print_run.h"
#include "resources/dialogs/aktges.h"
#include "ui/dialog_services.h"
#include "ui/program.h"
#include "ui/record_list.h"

#include <algorithm>
#include <string>
#include <vector>

namespace evaluation {
namespace {

using platform::Dialog;
using ui::program;

constexpr int kChangePrice = 101;
constexpr int kList = 105;
constexpr int kNext = 106;
constexpr int kPrevious = 107;
constexpr int kLast = 108;
constexpr int kFirst = 109;
constexpr int kOverview = 110;
constexpr int kSelect = 111;
constexpr int kHelp = 121;
constexpr int kBack = 122;
constexpr int kPrint = 124;
constexpr int kPositions = 127;
constexpr int kHelpTopic = 210;
constexpr int kFrameColour = 9;
constexpr int kHeaderHeight = 67;
constexpr int kHeaderLineStep = 15;
constexpr int kNoLines = 601;

// The nine chart buttons and their charts.
struct ChartView {
    int button;
    int display;
};
// Displays 410 to 414 double as indexes: showChart subtracts 410 and looks in kRankings, so 412
// gives entry 2, the gains. The order there and the numbers here must change together.
constexpr ChartView kChartViews[] = {{116, 410}, {117, 411}, {118, 412}, {119, 413}, {120, 414},
                                     {114, 415}, {115, 416}, {112, 417}, {113, 418}};

// The charts 410 to 414.
constexpr RankingKind kRankings[] = {RankingKind::highest, RankingKind::lowest, RankingKind::gains, RankingKind::losses,
                                     RankingKind::gainsAndLosses};

// The frames around the column heads and around the button panel, and the rules of the heads (dialog units).
constexpr platform::Rect kFrames[] = {{4, 40, 4 + 228, 40 + 14}, {235, 40, 235 + 120, 40 + 205}};
// Edges are left, top, right, bottom: {6, 52, 231, 53} is a horizontal rule one unit high, {34,
// 42, 35, 53} a column rule one unit wide.
constexpr platform::Rect kRules[] = {{6, 41, 231, 43}, {6, 52, 231, 53}, {5, 42, 6, 54},     {231, 42, 232, 54},
                                     {34, 42, 35, 53}, {76, 42, 77, 53}, {127, 42, 128, 53}, {180, 42, 181, 53}};

// Filled by fillDetailList and read by the paint, chart and overview code. Its lines must match
// those of list 105, since a selected list index is used directly as an index into them.
DetailPosition gShown;
// The positions as list 127 holds them, from the dialog's start.
std::int32_t gPositionCount = 0;

// Reloads gShown for the current position and period and replaces the list's lines. It sets no
// selection: showPosition, init and the rebuild after a price correction each see to that. After a
// read error the user is told and the list is still filled from what gShown holds.
void fillDetailList(Dialog& dialog) {
    const ui::Program& p = program();
    if (loadDetailPosition(p.dir, p.currentPositionIndex, periodKeys(p.settings.period), gShown) ==
        core::FileStatus::ioError)
        ui::reportUnreadable({gShown.priceFile});
    // An estimate for reserving space, not a limit: 100 lines reserve 4800 bytes.
    constexpr std::size_t kUsualLineBytes = 48;
    core::TextLines lines;
    lines.reserve(gShown.list.lines.size(), gShown.list.lines.size() * kUsualLineBytes);
    for (const DetailLine& line : gShown.list.lines)
        lines.build([&](std::string& out) { appendDetailLineText(out, line); });
    // Without the reset the new position's lines would follow the old ones and list indexes would
    // no longer fit gShown.
    dialog.resetItems(kList);
    dialog.addItems(kList, std::move(lines));
}

// After the position changed: its list from the top, and the header anew.
void showPosition(Dialog& dialog, std::int32_t index) {
    // Must come before fillDetailList, which takes the position to load from the program and not
    // from a parameter.
    program().currentPositionIndex = index;
    ui::selectRecordLine(dialog, kPositions, index + 1);
    fillDetailList(dialog);
    // A position without prices in the period has no line to select, hence -1.
    dialog.setCurrentSelection(kList, dialog.itemCount(kList) > 0 ? 0 : -1);
    // The header is painted from gShown, so it would keep the old name and entry count without a
    // repaint.
    dialog.invalidate();
}

// Adds the positions without clearing the list first, so it belongs in init, once per dialog.
void fillPositions(Dialog& dialog) {
    std::vector<positions::PositionRecord> records;
    ui::reportIfUnreadable(positions::readPositions(program().dir, records), positions::kPositionFileName);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::string line = core::fieldUtf8(records[i].name);
        // The 1-based record number travels in the line's text; takeListedPosition reads it back
        // from there to find the record.
        core::appendRecordNumber(line, static_cast<int>(i) + 1);
        lines.push_back(std::move(line));
    }
    gPositionCount = static_cast<std::int32_t>(records.size());
    dialog.addItems(kPositions, std::move(lines));
    ui::selectRecordLine(dialog, kPositions, program().currentPositionIndex + 1);
}

void step(Dialog& dialog, int button) {
    // With no positions `last` is 0, not -1, so the buttons then lead to index 0.
    const std::int32_t last = std::max(gPositionCount - 1, 0);
    const std::int32_t index = program().currentPositionIndex;
    switch (button) {
    case kNext:
        // Next and previous wrap around: with 3 positions, next on index 2 goes to 0 and previous
        // on 0 goes to 2. Comparing with >= also brings an index beyond the end back to 0.
        showPosition(dialog, index >= last ? 0 : index + 1);
        break;
    case kPrevious:
        showPosition(dialog, index <= 0 ? last : index - 1);
        break;
    case kLast:
        showPosition(dialog, last);
        break;
    default:
        showPosition(dialog, 0);
        break;
    }
}

void choosePosition(Dialog& dialog) {
    const int chosen = positions::openPositionSelection(&dialog);
    // A negative result means nothing was chosen, and the shown position stays.
    if (chosen >= 0)
        showPosition(dialog, chosen);
}

void takeListedPosition(Dialog& dialog) {
    const auto line = dialog.itemText(kPositions, dialog.currentSelection(kPositions));
    // No selected line and a line without a number both end as 0 and change nothing. Number 5
    // stands for index 4.
    const int number = line ? core::recordNumberOfLine(*line) : 0;
    if (number > 0)
        showPosition(dialog, number - 1);
}

// The line the views and the price correction work on; the first when none is selected.
const DetailLine& selectedLine(const Dialog& dialog) {
    const int selected = dialog.currentSelection(kList);
    const auto index = static_cast<std::size_t>(std::max(selected, 0));
    // Needs at least one line: with none, size() - 1 wraps around and the access runs outside the
    // vector. Callers therefore ask listEmpty first.
    return gShown.list.lines[std::min(index, gShown.list.lines.size() - 1)];
}

bool listEmpty(const Dialog& dialog) {
    // Checks the dialog's list as well as gShown, and warns by itself, so callers just return.
    if (dialog.itemCount(kList) > 0 && !gShown.list.lines.empty())
        return false;
    ui::warn(kNoLines);
    return true;
}

// The entry's own day, even a weekend day: a price stored for a Saturday is corrected on that Saturday.
void showEntryDay(core::CalendarDay day) {
    const core::TradingDays days = core::setDisplayedDay(day);
    // Replaces the displayed day that setDisplayedDay came to with the entry's day. The day it
    // came to is still used below, as the previous trading day when weekday() gives 0.
    program().displayedDay = day;
    program().previousTradingDay = core::weekday(day) == 0 ? days.displayedDay : days.previousTradingDay;
}

void changePrice(Dialog& dialog) {
    if (listEmpty(dialog))
        return;
    // Remembered before the price dialog opens, so that the same line can be selected again
    // afterwards, whether or not the list was rebuilt.
    const int selected = std::max(dialog.currentSelection(kList), 0);
    const core::CalendarDay day = positions::rawEntryDate(selectedLine(dialog).date.data());
    // isValidDate gives 0 for a valid date. Stopping here leaves the displayed day and the dialog
    // mode as they were.
    if (core::isValidDate(day.day, day.month, day.year) != 0) {
        ui::showWarning("Der Eintrag trägt kein gültiges Datum und kann nicht geändert werden!");
        return;
    }
    showEntryDay(day);
    ui::Program& p = program();
    // The mode holds while the price entry is open and is set back before the list is rebuilt,
    // whatever the result was.
    p.dialogMode = ui::mode::kPriceEntry;
    const int result = positions::openPriceEntry(&dialog, p.currentPositionIndex);
    p.dialogMode = ui::mode::kPositionDetail;
    if (result == 1) {
        // Result 1 calls for a fresh load, since a corrected price also alters the changes listed
        // with it. The header is repainted because it shows the entry count.
        positions::rebuildList(dialog, kList, selected, [&] { fillDetailList(dialog); });
        dialog.invalidate();
    } else {
        dialog.setCurrentSelection(kList, selected);
    }
}

void print(Dialog& dialog) {
    if (listEmpty(dialog))
        return;
    printing::printRun(&dialog, ui::mode::kPositionDetail);
}

void fillCalendar(const Dialog& dialog, CalendarSpan span, charts::ChartData& data) {
    CalendarPrices prices;
    // The selected line's date tells which month or year is read. The prices come from the price
    // file again, not from the listed lines.
    if (readCalendarPrices(program().dir, gShown.priceFile, span, selectedLine(dialog).date, prices) ==
        core::FileStatus::ioError)
        ui::reportUnreadable({gShown.priceFile});
    fillCalendarChart(prices, data);
}

void showChart(Dialog& dialog, int display) {
    if (listEmpty(dialog))
        return;
    // One shared chart data object serves the different charts: a fill function writes it, then
    // openChart shows it, so filling must come first.
    charts::ChartData& data = charts::chartData();
    const DetailList& list = gShown.list;
    switch (display) {
    case 415:
        // This chart starts at the first line visible in the list, so scrolling changes what it
        // shows; the selection plays no part.
        fillVisibleChart(list, static_cast<std::size_t>(std::max(dialog.topIndex(kList), 0)), data);
        break;
    case 416:
        fillSignChart(list, data);
        break;
    case 417:
        fillCalendar(dialog, CalendarSpan::month, data);
        break;
    case 418:
        fillCalendar(dialog, CalendarSpan::year, data);
        break;
    default:
        // Reached with displays 410 to 414 alone; another number without a case of its own would
        // index outside kRankings.
        fillRankingChart(list, kRankings[display - 410], data);
        break;
    }
    data.positionName = gShown.name;
    charts::openChart(&dialog, display);
}

void showOverview(Dialog& dialog) {
    if (listEmpty(dialog))
        return;
    // The overview runs modally, so the mode applies until it closes and the detail dialog then
    // gets its own mode back.
    program().dialogMode = ui::mode::kOverallInformation;
    openOverallOverview(&dialog);
    program().dialogMode = ui::mode::kPositionDetail;
}

void command(Dialog& dialog, int id, platform::Notification notification) {
    // The position list is handled first because it answers to a double click, which the Clicked
    // test below would discard.
    if (id == kPositions) {
        if (notification == platform::Notification::DoubleClicked)
            takeListedPosition(dialog);
        return;
    }
    if (notification != platform::Notification::Clicked)
        return;
    // Chart buttons are found through the table, so a further chart button needs an entry there
    // and no case in the switch.
    for (const ChartView& view : kChartViews) {
        if (view.button == id) {
            showChart(dialog, view.display);
            return;
        }
    }
    switch (id) {
    case kNext:
    case kPrevious:
    case kLast:
    case kFirst:
        step(dialog, id);
        break;
    case kSelect:
        choosePosition(dialog);
        break;
    case kChangePrice:
        changePrice(dialog);
        break;
    case kPrint:
        print(dialog);
        break;
    case kOverview:
        showOverview(dialog);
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

void init(Dialog& dialog) {
    dialog.setTabStops(kList, {28, 69, 123, 172});
    dialog.setTabStops(kPositions, {400});
    fillPositions(dialog);
    // Loads gShown, which the header and every button that works on a line depend on.
    fillDetailList(dialog);
    if (dialog.itemCount(kList) > 0)
        dialog.setCurrentSelection(kList, 0);
}

void paint(const platform::Message& message) {
    platform::Surface& surface = *message.surface;
    ui::paintDialogFrame(message.clientRect, surface, kFrameColour);
    ui::paintHeaderBand(message.clientRect, surface, kHeaderHeight,
                        {gShown.typeText, gShown.name, core::periodText(program().settings.period),
                         "Anzahl Einträge: " + std::to_string(gShown.list.lines.size())},
                        kHeaderLineStep);
    paintHeadingRules(surface, kFrames, kRules);
}

} // namespace

bool AKTGESMSGPROC(Dialog& dialog, const platform::Message& message) {
    switch (message.kind) {
    case platform::MessageKind::Init:
        init(dialog);
        return true;
    case platform::MessageKind::Command:
        command(dialog, message.controlId, message.notification);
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

int openPositionDetail(Dialog* owner) {
    program().host->runModal(resources::aktgesTemplate(), AKTGESMSGPROC, owner);
    // Drops the loaded lines after the modal run. From here on shownDetail gives an empty position
    // until the dialog is opened again.
    gShown = {};
    return 0;
}

// The reference stays valid, but its contents change whenever another position is loaded; callers
// should not keep iterators or line references across that.
const DetailPosition& shownDetail() {
    return gShown;
}

} // namespace evaluation
