/*
 * Runs the modal price list and starts paging, price entry, deletion, buying, charts and printing
 * from it. Messages arrive in AKTUEBMSGPROC: init sets up the controls, command sends each click
 * to its handler, paint draws the frame and the sign legend, and end closes the dialog. buildList
 * fills state.rows and the list control in the same order, so a list index is also an index into
 * state.rows. The displayed day lives in ui::program(), where the dialogs opened from here can
 * move it too, so handlers compare the day or a result and then call rebuild.
 */
#include "positions/aktueb.h"

#include "charts/chart_data.h"
#include "charts/grafik.h"
#include "core/cp1252.h"
#include "core/fixed_text.h"
#include "core/list_line.h"
#include "core/type_names.h"
#include "positions/aktall.h"
#include "positions/aktein.h"
#include "positions/day_entries.h"
#include "positions/price_lists.h"
#include "positions/price_paging.h"
#include "positions/price_sign.h"
#include "printing/print_run.h"
#include "resources/dialogs/aktueb.h"
#include "resources/string_table.h"
#include "settings/akttyp.h"
#include "ui/dialog_registry.h"
#include "ui/dialog_services.h"
#include "ui/drawing_resources.h"
#include "ui/program.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace positions {
namespace {

using platform::Dialog;
using platform::Notification;

// The ids appear as bare numbers in kNeedLines and kOffWithLegend below, so a number changed here
// has to be changed there as well.
constexpr int kList = 404;
constexpr int kDayText = 401;
constexpr int kPreviousDayText = 410;
constexpr int kNext = 106;
constexpr int kPrevious = 107;
constexpr int kPeriodEnd = 108;
constexpr int kPeriodStart = 109;
constexpr int kFirstDay = 112;
constexpr int kLastDay = 118;
constexpr int kChooseDay = 120;
constexpr int kGoToType = 103;
constexpr int kEnterPrices = 111;
constexpr int kAllPrices = 104;
constexpr int kSigns = 110;
constexpr int kPrint = 113;
constexpr int kDelete = 122;
constexpr int kBuy = 101;
constexpr int kDetail = 121;
constexpr int kPricesChart = 105;
constexpr int kDifferenceChart = 114;
constexpr int kPercentChart = 115;
constexpr int kHelp = 116;
constexpr int kBack = 117;
constexpr int kHelpTopic = 203;
constexpr int kFrameColour = 9;
constexpr int kHeaderHeight = 25;

// Without lines these do nothing sensible.
constexpr int kNeedLines[] = {111, 104, 103, 105, 106, 107, 108, 109, 113, 122, 114, 115, 110, 101};
// While the sign legend is shown, only paging, the type search and the detail information work.
constexpr int kOffWithLegend[] = {111, 101, 104, 122, 113, 106, 107, 108, 109, 105, 114, 115, 116, 117};

// Shared by the handlers of the one running overview. It outlives the dialog: buildList refills
// rows, end empties them, and init puts signs back to false.
struct OverviewState {
    std::vector<DayPriceRow> rows; // one per line
    bool signs = false;
};

// Where the legend lies on the client area, its shadow included.
constexpr platform::Rect kLegendArea{20, 10, 280, 370};
constexpr platform::Color kLegendGround{127, 255, 255};
constexpr platform::Color kLegendText{0, 0, 255};

OverviewState state;

// Can run again at any time, because the list control is emptied before the lines are added. A
// failed read is reported but does not stop the method: whatever rows were delivered are still
// listed.
void buildList(Dialog& dialog) {
    dialog.setText(kDayText, dayText(ui::program().displayedDay));
    dialog.setText(kPreviousDayText, dayText(ui::program().previousTradingDay));
    const core::FileStatus read =
        readDayPrices(ui::program().dir, {ui::program().displayedDay, ui::program().previousTradingDay}, state.rows);
    ui::reportUnreadable(unreadableFiles(read, state.rows));
    dialog.resetItems(kList);
    for (const DayPriceRow& row : state.rows) {
        dialog.addItem(kList, overviewLine(row, priceChange(row)));
    }
    // The count is program-wide; the header and the line limit of the position pick list use it
    // too.
    ui::program().positionCount = static_cast<std::int32_t>(state.rows.size());
}

void rebuild(Dialog& dialog) {
    rebuildList(dialog, kList, std::max(dialog.currentSelection(kList), 0), [&] { buildList(dialog); });
}

// Gives null without a selection or for an index beyond the rows. The pointer leads into
// state.rows, which buildList refills, so it must not be used after a rebuild.
const DayPriceRow* selectedRow(const Dialog& dialog) {
    const int selected = dialog.currentSelection(kList);
    if (selected < 0 || selected >= static_cast<int>(state.rows.size())) {
        return nullptr;
    }
    return &state.rows[static_cast<std::size_t>(selected)];
}

// The list is read again only when pageDisplayedDay reports success; otherwise rows and selection
// stay as they are.
void page(Dialog& dialog, PagingStep step) {
    if (pageDisplayedDay(dialog, step)) {
        rebuild(dialog);
    }
}

// The first or last day in the selected position's price file; nothing happens without one.
void pageToEntry(Dialog& dialog, bool first) {
    const DayPriceRow* row = selectedRow(dialog);
    if (!row) {
        return;
    }
    // Only the selected position's file decides the day, so other lines may have no price on it.
    // The result is also empty when the entry found there has no valid date.
    const auto day =
        first ? firstEntryDay(ui::program().dir, row->priceFile) : lastEntryDay(ui::program().dir, row->priceFile);
    if (!day) {
        return;
    }
    // The new day has to be set before the rebuild, because buildList takes both of its days from
    // ui::program().
    showDisplayedDay(*day);
    rebuild(dialog);
}

// Searches only after the type dialog returned 1 with one particular type; "all types" names no
// line to go to. The search starts at the top, so with several positions of the type the first is
// selected.
void goToType(Dialog& dialog) {
    if (settings::openAkttyp(&dialog) != 1 || ui::program().typeFilter == core::kAllTypes) {
        return;
    }
    const std::string& code = ui::program().typeFilter;
    for (int i = 0; i < dialog.itemCount(kList); ++i) {
        if (lineHasType(*dialog.itemText(kList, i), code)) {
            dialog.setCurrentSelection(kList, i);
            return;
        }
    }
    ui::showWarning("Typ <" + code + "> konnte nicht gefunden werden!");
}

// The legend is painted over the controls beneath it; the list keeps its lines and selection, which the type
// search and the detail information go on using.
void toggleSigns(Dialog& dialog) {
    state.signs = !state.signs;
    dialog.setText(kSigns, state.signs ? "AUS" : "Zeichen...");
    // Buttons switched off by init for an empty list are not revived here when the legend closes:
    // kSigns is in kNeedLines itself, so the legend cannot be opened in that case.
    for (int id : kOffWithLegend) {
        dialog.enable(id, !state.signs);
    }
    dialog.paintOverControls(state.signs ? kLegendArea : platform::Rect{});
    dialog.invalidate();
}

// The name part of a list line: the text behind the second column separator, up to the next tab.
std::string_view lineName(std::string_view line) {
    // Each pass cuts the line behind its first separator. With S as separator, "aSbScd<tab>e"
    // becomes "bScd<tab>e", then "cd<tab>e", and the result is "cd". A line with fewer than two
    // separators has no name and gives an empty view.
    for (int column = 0; column < 2; ++column) {
        const std::size_t separator = line.find(core::kColumnSeparator);
        if (separator == std::string_view::npos)
            return {};
        line.remove_prefix(separator + core::kColumnSeparator.size());
    }
    // Without a tab, find returns npos and substr takes the whole rest. The view points into the
    // caller's text and lives no longer than that.
    return line.substr(0, line.find('\t'));
}

// NaN and infinity become 0, so that only finite numbers reach the chart data.
float chartValue(double value) {
    return std::isfinite(value) ? static_cast<float>(value) : 0.0F;
}

// The chart of the 16 lines from the top of the list: today's prices, the differences or the percentages.
void showChart(Dialog& dialog, int display) {
    charts::ChartData& data = charts::chartData();
    // The chart data is shared and keeps its contents between charts, so old rows have to go
    // before new ones are appended.
    data.overviewRows.clear();
    for (const DayPriceRow& row : state.rows) {
        const PriceChange change = priceChange(row);
        // A missing price is passed on as 0, so every list line keeps its own row and startRow can
        // be used as an index into them.
        data.overviewRows.push_back({row.day ? static_cast<float>(priceOf(*row.day)) : 0.0F,
                                     row.previous ? static_cast<float>(priceOf(*row.previous)) : 0.0F, change.direction,
                                     chartValue(change.difference), chartValue(change.percent)});
    }
    data.startRow = dialog.topIndex(kList);
    for (std::size_t i = 0; i < data.labels.size(); ++i) {
        const auto line = dialog.itemText(kList, data.startRow + static_cast<int>(i));
        data.labels[i] = line ? std::string(lineName(*line)) : std::string();
    }
    charts::openChart(&dialog, display);
}

// The dialog mode is program-wide, so it is set for the price entry and put back before the list
// is rebuilt.
void enterPrices(Dialog& dialog) {
    const int selected = std::max(dialog.currentSelection(kList), 0);
    const core::CalendarDay shown = ui::program().displayedDay;
    ui::program().dialogMode = ui::mode::kPriceEntry;
    const int result = openPriceEntry(&dialog, selected);
    ui::program().dialogMode = ui::mode::kPriceOverview;
    // Choosing a day in the price entry moves the displayed day without marking a change.
    if (result == 1 || ui::program().displayedDay != shown) {
        rebuild(dialog);
    }
    dialog.setCurrentSelection(kList, std::min(selected, dialog.itemCount(kList) - 1));
}

// Asks first and looks at the line afterwards; a line without a price on the displayed day has
// nothing to delete. All entries of that day in the position's file go, not just one.
void deleteDayPrice(Dialog& dialog) {
    if (!ui::askQuestion(resources::loadString(501))) {
        return;
    }
    const DayPriceRow* row = selectedRow(dialog);
    if (!row || !row->day) {
        return;
    }
    const core::FileStatus status = removeDayEntries(ui::program().dir, row->priceFile, ui::program().displayedDay);
    if (status != core::FileStatus::ok) {
        ui::showWarning("Die Kursdatei " + row->priceFile + " konnte nicht geändert werden!");
    }
    // Reloads after a failure as well, so the list shows what the file holds now. From here on row
    // is no longer valid.
    rebuild(dialog);
}

// The position and the price its line shows, from the line's data rather than its text.
void buy(Dialog& dialog) {
    const DayPriceRow* row = selectedRow(dialog);
    if (!row) {
        return;
    }
    ui::QuotedPrice& quote = ui::program().quotedPrice;
    // The whole quote is replaced before the price is looked at. A position without a price on the
    // displayed day therefore goes out with "0.00" and 0 instead of the price of an earlier
    // purchase.
    quote = {core::fieldUtf8(row->position.name), "0.00", 0};
    if (row->day) {
        quote.price = priceOf(*row->day);
        quote.priceText = quotedPriceText(*row->day);
    }
    ui::openRegisteredDialog("KAUFEN", &dialog);
}

// The detail information of the selected position; a price corrected there may move the displayed day.
void showDetail(Dialog& dialog) {
    // The record number comes from the line's text and counts from 1, while currentPositionIndex
    // counts from 0: record 1 is index 0. No line, or a line without a number, gives 0 and opens
    // nothing.
    const auto line = dialog.itemText(kList, dialog.currentSelection(kList));
    const int number = line ? core::recordNumberOfLine(*line) : 0;
    if (number <= 0) {
        return;
    }
    ui::Program& p = ui::program();
    const core::CalendarDay shown = p.displayedDay;
    p.dialogMode = ui::mode::kPositionDetail;
    p.currentPositionIndex = number - 1;
    ui::openRegisteredDialog("AKTGES", &dialog);
    p.dialogMode = ui::mode::kPriceOverview;
    if (p.displayedDay != shown) {
        rebuild(dialog);
    }
}

void print(Dialog& dialog) {
    if (dialog.itemCount(kList) <= 0) {
        ui::warn(601);
        return;
    }
    printing::printRun(&dialog, ui::mode::kPriceOverview);
}

// The legend of the price signs over the dialog, in blue on a light teal with a dark shadow: blue on the header
// band's darker teal could hardly be read.
void paintLegend(platform::Surface& surface, const platform::Rect& client) {
    const int left = client.left;
    const int top = client.top;
    const platform::BrushSpec oldBrush = surface.selectBrush({false, ui::kBrushD});
    // The shadow lies 10 to the right of the panel and 10 below it. Together they span 20 to 280
    // across and 10 to 370 down, which is kLegendArea; move one and the other has to follow, or
    // controls will cover part of the legend.
    surface.rectangle({left + 30, top + 20, left + 280, top + 370});
    surface.selectBrush({false, kLegendGround});
    surface.rectangle({left + 20, top + 10, left + 270, top + 360});
    surface.selectBrush(oldBrush);
    const platform::FontSpec oldFont = surface.selectFont(ui::kStatusFont);
    surface.setTextColor(kLegendText);
    surface.setBackgroundMode(platform::BackgroundMode::Transparent);
    surface.setTextAlign(platform::HAlign::Left, platform::VAlign::Top);
    // Lines are 20 apart from 30 downwards. Index 16 starts at 350, just above the panel's lower
    // edge at 360; index 17 would start at 370, outside it.
    for (std::size_t i = 0; i < kPriceSigns.size(); ++i) {
        const int y = top + 30 + 20 * static_cast<int>(i);
        const bool last = i + 1 == kPriceSigns.size();
        // The last entry is shown as "iK" instead of its stored code, so a sign appended to
        // kPriceSigns would take over that text.
        surface.textOut(left + 50, y, last ? std::string_view("iK") : kPriceSigns[i].code);
        surface.textOut(left + 100, y, kPriceSigns[i].meaning);
    }
    surface.selectFont(oldFont);
}

// The legend comes last because it has to lie over the frame and the header band.
void paint(const platform::Message& message, const Dialog& dialog) {
    ui::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
    ui::paintHeaderBand(message.clientRect, *message.surface, kHeaderHeight,
                        {"Anzahl Positionen: " + std::to_string(dialog.itemCount(kList))});
    if (state.signs) {
        paintLegend(*message.surface, message.clientRect);
    }
}

void init(Dialog& dialog) {
    if (!ui::program().dialogBackgroundPossible) {
        platform::Rect list = dialog.controlRect(kList);
        list.top -= 20;
        // Uses the top already moved up, so the height is 160 whatever the template says: a top of
        // 60 gives 40 to 200.
        list.bottom = list.top + 160;
        dialog.moveControl(kList, list);
    }
    // The dialog can be closed through its Close message while the legend is showing, and the flag
    // would otherwise carry over to the next opening.
    state.signs = false;
    dialog.setText(kPeriodStart, "<< " + dayText(ui::program().settings.period.from));
    dialog.setText(kPeriodEnd, ">> " + dayText(ui::program().settings.period.to));
    dialog.setTabStops(kList, {23, 44, 117, 163, 220, 275, 295});
    buildList(dialog);
    if (dialog.itemCount(kList) > 0) {
        dialog.setCurrentSelection(kList, 0);
        return;
    }
    // Reached only with an empty list.
    for (int id : kNeedLines) {
        dialog.enable(id, false);
    }
}

void end(Dialog& dialog) {
    state.rows.clear();
    dialog.end(0);
}

// Only clicks count, so moving the selection in the list triggers nothing here.
void command(Dialog& dialog, int id, Notification notification) {
    if (notification != Notification::Clicked) {
        return;
    }
    switch (id) {
    case kNext:
        page(dialog, PagingStep::next);
        break;
    case kPrevious:
        page(dialog, PagingStep::previous);
        break;
    case kPeriodEnd:
        page(dialog, PagingStep::periodEnd);
        break;
    case kPeriodStart:
        page(dialog, PagingStep::periodStart);
        break;
    case kChooseDay:
        page(dialog, PagingStep::chosenDay);
        break;
    case kFirstDay:
    case kLastDay:
        pageToEntry(dialog, id == kFirstDay);
        break;
    case kGoToType:
        goToType(dialog);
        break;
    case kSigns:
        toggleSigns(dialog);
        break;
    case kEnterPrices:
        enterPrices(dialog);
        break;
    case kAllPrices:
        openPriceHistory(&dialog, std::max(dialog.currentSelection(kList), 0));
        break;
    case kDelete:
        deleteDayPrice(dialog);
        break;
    case kPrint:
        print(dialog);
        break;
    case kBuy:
        buy(dialog);
        break;
    case kDetail:
        showDetail(dialog);
        break;
    case kPricesChart:
        showChart(dialog, 400);
        break;
    case kDifferenceChart:
        showChart(dialog, 401);
        break;
    case kPercentChart:
        showChart(dialog, 402);
        break;
    case kHelp:
        ui::showHelpOn(kHelpTopic);
        break;
    case kBack:
        end(dialog);
        break;
    case platform::kIdCancel:
        // Escape is "&Zurück", which the legend switches off.
        if (dialog.isEnabled(kBack)) {
            end(dialog);
        }
        break;
    default:
        break;
    }
}

} // namespace

// Commands are reported as handled even when command ignores the id or the notification.
bool AKTUEBMSGPROC(Dialog& dialog, const platform::Message& message) {
    switch (message.kind) {
    case platform::MessageKind::Init:
        init(dialog);
        return true;
    case platform::MessageKind::Command:
        command(dialog, message.controlId, message.notification);
        return true;
    case platform::MessageKind::Paint:
        paint(message, dialog);
        return true;
    case platform::MessageKind::Close:
        end(dialog);
        return true;
    }
    return false;
}

int openPriceOverview(Dialog* owner) {
    return ui::program().host->runModal(resources::aktuebTemplate(), AKTUEBMSGPROC, owner);
}

} // namespace positions
