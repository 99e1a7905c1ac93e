/*
 * Builds the main window, paints its background and status bands, and carries out its menu
 * commands. A command number arrives in WNDPROC, which looks it up in kCommands, checks that the
 * files and the depot it needs are there, sets dialogMode where the row names one and calls the
 * row's action. The actions open the dialogs of the other subsystems and share state with them
 * through ui::program(). The check marks of items 4240 and 4250 have to be synced with the
 * settings before those items are used, because toggle works from the marks.
 */
#include "shell/main_window.h"

#include "addresses/adress.h"
#include "addresses/adrueb.h"
#include "addresses/druadar.h"
#include "addresses/kontnam.h"
#include "addresses/serial_letter_command.h"
#include "addresses/uebfor.h"
#include "backup/laufwerk.h"
#include "backup/ruecksp.h"
#include "charts/grlayout.h"
#include "core/file_io.h"
#include "core/settings_store.h"
#include "depots/aktdep.h"
#include "depots/aktdpl.h"
#include "depots/current_depot.h"
#include "depots/depdef.h"
#include "depots/gebuehr.h"
#include "evaluation/aktges.h"
#include "evaluation/aktqui.h"
#include "evaluation/gesueb.h"
#include "exchange/csvaus.h"
#include "exchange/csvein.h"
#include "positions/aktdef.h"
#include "positions/aktein.h"
#include "positions/aktueb.h"
#include "positions/loeschen.h"
#include "positions/position_count.h"
#include "positions/position_file.h"
#include "printing/drumenu.h"
#include "printing/print_kinds.h"
#include "printing/print_run.h"
#include "quotes/kursabrf.h"
#include "quotes/kursquel.h"
#include "resources/bitmaps.h"
#include "resources/menu.h"
#include "resources/string_table.h"
#include "settings/akttag.h"
#include "settings/akttyp.h"
#include "settings/hingrund.h"
#include "settings/password.h"
#include "settings/zeitraum.h"
#include "shell/about.h"
#include "shell/inventory.h"
#include "ui/dialog_services.h"
#include "ui/drawing_resources.h"
#include "ui/program.h"
#include "ui/settings_saving.h"

#include <array>
#include <optional>
#include <string>

namespace shell {
namespace {

// Both numbers must match their rows in kCommands, where they are written out as 4240 and 4250;
// changed in one place alone, a click would switch the mark of a different item.
constexpr int kToggleDialogBackground = 4240;
constexpr int kToggleConfirmations = 4250;

// What has to be there before a command may run: `positions` asks for the position file, `depot`
// for depdef.000 and for a current depot that has a number.
enum class Needs { nothing, positions, depot };

// One menu command. Without a dialogMode the mode set earlier stays in force, so a row whose
// dialog depends on the mode has to name one. The action is a plain function pointer, so the
// lambdas in the table cannot capture anything.
struct CommandSpec {
    int id;
    Needs needs;
    std::optional<std::int16_t> dialogMode;
    void (*action)();
};

// Message 601 when the file is missing; something in its place that cannot be read is reported as such.
bool dataFileThere(std::string_view name) {
    // A name for which find gives no path is treated like a missing file and ends in message 601.
    const auto path = ui::program().dir.find(name);
    switch (path ? core::pathKind(*path) : core::PathKind::missing) {
    case core::PathKind::regularFile:
        return true;
    case core::PathKind::other:
        ui::reportUnreadable({std::string(name)});
        return false;
    case core::PathKind::missing:
        break;
    }
    ui::warn(601);
    return false;
}

// On false for one of the listed needs the user has already been told why, so the caller just
// stops without a message of its own.
bool preconditionHolds(Needs needs) {
    switch (needs) {
    case Needs::nothing:
        return true;
    case Needs::positions:
        return dataFileThere(positions::kPositionFileName);
    case Needs::depot:
        // The file comes first: when it is missing the user sees that message alone, and 1014
        // appears only when the file is there but no depot is current.
        if (!dataFileThere("depdef.000"))
            return false;
        if (ui::program().currentDepot.number.empty()) {
            ui::warn(1014);
            return false;
        }
        return true;
    }
    return false;
}

// Sets the displayed day and the previous trading day together, as both come from the same
// calculation and would otherwise belong to different days. Commands 1100, 1110 and 1120 call it
// before they open or print, so that they start from the current day whatever day was displayed
// before.
void showDisplayedDayFromCurrentDay() {
    const core::TradingDays days = core::setDisplayedDay(ui::program().currentDay);
    ui::program().displayedDay = days.displayedDay;
    ui::program().previousTradingDay = days.previousTradingDay;
}

void endProgram() {
    if (ui::askQuestion(resources::loadString(502)))
        ui::program().mainWindow->quit(0);
}

// The new state is the opposite of the menu's check mark, not of the flag. Mark and flag must
// therefore agree beforehand: with the flag at 1 but the mark missing, a click would set the mark
// and leave the flag at 1. `flag` refers into the program's settings and is changed before
// storeSettings is told which field to store.
void toggle(int item, std::int16_t& flag, core::SettingField field) {
    platform::MainWindow& window = *ui::program().mainWindow;
    const bool on = !window.isChecked(item);
    window.setChecked(item, on);
    flag = on ? 1 : 0;
    ui::storeSettings({field});
}

void toggleDialogBackground() {
    toggle(kToggleDialogBackground, ui::program().settings.dialogBackground, core::SettingField::dialogBackground);
}

void toggleConfirmations() {
    toggle(kToggleConfirmations, ui::program().settings.confirmationMessages, core::SettingField::confirmationMessages);
}

// Tries the names in order and stops at the first that can be launched. When none can, the command
// ends without a message.
void startCalculator() {
    static constexpr std::array<const char*, 6> kCalculators{"gnome-calculator", "kcalc",         "mate-calc",
                                                             "galculator",       "qalculate-gtk", "xcalc"};
    for (const char* calculator : kCalculators)
        if (ui::program().host->launchDetached(calculator, {}))
            return;
}

// Counts afresh at each call, so the figures include changes made since the last count; unreadable
// files are reported before the information opens.
void showInventory() {
    ui::program().inventory = countInventory(ui::program().dir);
    ui::reportUnreadable(ui::program().inventory.unreadableFiles);
    evaluation::openInventoryInformation();
}

// Restored files are read afresh: the settings, the counts and the current depot may all have changed.
void restoreData() {
    // Any result but 1 skips the rereading and leaves the settings and counts in memory as they
    // are.
    if (backup::openRestore() != 1)
        return;
    ui::Program& p = ui::program();
    p.settings = core::loadSettings(p.dir).settings;
    p.inventory = countInventory(p.dir);
    positions::refreshPositionCount();
    depots::takeFirstDepot();
    // The settings were replaced without going through toggle, so the marks have to follow them
    // here; otherwise the next click on 4240 or 4250 would start from an outdated mark.
    syncMenuChecks(*p.mainWindow);
    p.host->invalidateMainWindow();
}

// The depot picked becomes current and its entries open.
void chooseDepot() {
    if (depots::chooseCurrentDepot(nullptr)) {
        // Replaces the 321 that WNDPROC set from the row of command 3020, because a different
        // dialog opens next.
        ui::program().dialogMode = ui::mode::kDepotEntry;
        depots::openDepotEntries(nullptr);
    }
    // Repainted even when no depot was picked; the status band shows the current depot's number.
    ui::program().host->invalidateMainWindow();
}

// Turns the topic number into a function without parameters, which fits CommandSpec::action; a
// lambda capturing the number would not.
template <int Topic> void helpTopic() {
    ui::showHelpOn(Topic);
}

// Each row gives the command number, what it needs, the dialog mode and the action. WNDPROC takes
// the first row with a matching number, so a second row with the same number would never run.
// Several rows call the same function and differ in the mode alone: 2050 and 2100 both open the
// quick info, with modes 311 and 312. A new menu command needs a row here, or choosing it does
// nothing.
const CommandSpec kCommands[] = {
    {1050, Needs::nothing, 300, [] { positions::openPositionDefinition(); }},
    {1060, Needs::positions, 300, [] { printing::printRun(nullptr, printing::kind::kPositionsOverview); }},
    {1100, Needs::positions, 301,
     [] {
         showDisplayedDayFromCurrentDay();
         positions::openPriceOverview(nullptr);
     }},
    {1110, Needs::positions, 303,
     [] {
         showDisplayedDayFromCurrentDay();
         positions::openPriceEntry(nullptr, 0);
     }},
    {1120, Needs::positions, 301,
     [] {
         showDisplayedDayFromCurrentDay();
         printing::printRun(nullptr, printing::kind::kPriceOverview);
     }},
    {1150, Needs::positions, 302,
     [] {
         ui::program().currentPositionIndex = 0;
         evaluation::openPositionDetail(nullptr);
     }},
    {1170, Needs::positions, std::nullopt, [] { positions::openDeletionByDate(); }},
    {1200, Needs::nothing, std::nullopt, endProgram},
    {2050, Needs::positions, 311, [] { evaluation::openQuickInfo(); }},
    {2100, Needs::positions, 312, [] { evaluation::openQuickInfo(); }},
    {2150, Needs::positions, 313, [] { evaluation::openQuickInfo(); }},
    {2160, Needs::positions, 314, [] { evaluation::openQuickInfo(); }},
    {2200, Needs::positions, 317, [] { evaluation::openQuickInfo(); }},
    {2210, Needs::positions, 315, [] { evaluation::openQuickInfo(); }},
    {2220, Needs::positions, 316, [] { evaluation::openQuickInfo(); }},
    {2230, Needs::positions, 329, [] { evaluation::openQuickInfo(); }},
    {2250, Needs::positions, 318, [] { evaluation::openQuickInfo(); }},
    {2300, Needs::positions, 319, [] { evaluation::openQuickInfo(); }},
    {2400, Needs::nothing, std::nullopt, showInventory},
    {3010, Needs::nothing, 320, [] { depots::openDepotDefinition(); }},
    {3020, Needs::depot, 321, chooseDepot},
    {3050, Needs::depot, 322, [] { depots::openDepotEntries(nullptr); }},
    {3060, Needs::nothing, std::nullopt, [] { depots::openFeeRates(nullptr); }},
    {3100, Needs::depot, 326, [] { depots::openDepotList(nullptr); }},
    {3150, Needs::depot, 327, [] { depots::openDepotList(nullptr); }},
    {3200, Needs::depot, 328, [] { depots::openDepotList(nullptr); }},
    {3510, Needs::nothing, 501, [] { addresses::openAddressManagement(nullptr); }},
    {3520, Needs::nothing, 502,
     [] {
         if (addresses::openAddressOverview() == 0)
             ui::warn(911);
     }},
    {3530, Needs::nothing, 503, [] { addresses::openAddressPrint(); }},
    {3540, Needs::nothing, 504, addresses::createSerialLetterFile},
    {6020, Needs::nothing, 455, [] { addresses::openBankConnections(nullptr); }},
    {6050, Needs::nothing, 453, [] { addresses::openPaymentForm(); }},
    {6060, Needs::nothing, 454, [] { addresses::openPaymentForm(); }},
    {6100, Needs::nothing, 452, [] { backup::openBackup(); }},
    {6110, Needs::nothing, std::nullopt, restoreData},
    {6250, Needs::nothing, std::nullopt, startCalculator},
    {6300, Needs::positions, std::nullopt, [] { exchange::openPriceImport(); }},
    {6310, Needs::positions, std::nullopt, [] { exchange::openPriceExport(); }},
    {6320, Needs::positions, std::nullopt, [] { quotes::openQuoteSources(); }},
    {6330, Needs::positions, std::nullopt, [] { quotes::openPriceFetch(); }},
    {4050, Needs::nothing, std::nullopt, [] { settings::openZeitraum(); }},
    {4060, Needs::nothing, std::nullopt, [] { settings::openAkttag(); }},
    {4100, Needs::nothing, std::nullopt, [] { settings::openAkttyp(); }},
    {4150, Needs::nothing, 401, [] { settings::openPassword(); }},
    {4200, Needs::nothing, std::nullopt, settings::setStandardPassword},
    {4210, Needs::nothing, std::nullopt, [] { printing::openPrintLayout(); }},
    {4220, Needs::nothing, std::nullopt, [] { charts::openGrlayout(); }},
    {4230, Needs::nothing, std::nullopt, [] { settings::openHingrund(); }},
    {4240, Needs::nothing, std::nullopt, toggleDialogBackground},
    {4250, Needs::nothing, std::nullopt, toggleConfirmations},
    {5050, Needs::nothing, std::nullopt, [] { openAbout(); }},
    {5100, Needs::nothing, std::nullopt, helpTopic<0>},
    {5150, Needs::nothing, std::nullopt, helpTopic<2>},
    {5200, Needs::nothing, std::nullopt, helpTopic<7>},
    {5250, Needs::nothing, std::nullopt, helpTopic<101>},
    {5300, Needs::nothing, std::nullopt, helpTopic<102>},
    {5350, Needs::nothing, std::nullopt, helpTopic<103>},
    {5360, Needs::nothing, std::nullopt, helpTopic<104>},
    {5370, Needs::nothing, std::nullopt, helpTopic<105>},
    {5400, Needs::nothing, std::nullopt, helpTopic<106>},
};

// Day and month get no leading zero: day 5, month 3, year 1999 gives "5.3.1999".
std::string dayText(const core::CalendarDay& day) {
    return std::to_string(day.day) + "." + std::to_string(day.month) + "." + std::to_string(day.year);
}

} // namespace

// The caller owns the window. endProgram, toggle and restoreData reach it through
// ui::program().mainWindow, which is not set here and must be valid before commands arrive. The
// check marks are not set here either; that is left to syncMenuChecks.
std::unique_ptr<platform::MainWindow> createMainWindow() {
    auto window =
        std::make_unique<platform::MainWindow>("TICKORA", resources::mainMenu(), resources::mainAccelerators());
    window->setCommandProc(WNDPROC);
    window->setPaintProc([](platform::MainWindow&, platform::Surface& surface, const platform::Rect& client) {
        paintMainWindow(surface, client);
    });
    return window;
}

// Command 3050 without a current depot, for example, finds its row, gets message 1014 from
// preconditionHolds and returns with dialogMode unchanged. A number without a row is ignored.
void WNDPROC(platform::MainWindow&, int command) {
    for (const CommandSpec& row : kCommands) {
        if (row.id != command)
            continue;
        if (!preconditionHolds(row.needs))
            return;
        // Set after the precondition, so a refused command leaves the mode alone, and before the
        // action, which may read it or, like chooseDepot, replace it.
        if (row.dialogMode)
            ui::program().dialogMode = *row.dialogMode;
        row.action();
        return;
    }
}

// The tiles go down first and the bands are painted over them, so the order of the calls matters.
void paintMainWindow(platform::Surface& surface, const platform::Rect& client) {
    const platform::Bitmap& tile = resources::backgroundTile(ui::program().settings.backgroundTile);
    // Starts at the top left corner and goes on until the client area is covered; the last row and
    // column may reach beyond its edge.
    for (int x = 0; x < client.right; x += resources::kTileSize)
        for (int y = 0; y < client.bottom; y += resources::kTileSize)
            surface.drawBitmap(x, y, tile);

    // The bands are measured from the bottom edge and so stay there at any window height. With a
    // bottom of 600 the header runs from 470 to 525, the depot from 525 to 550, the day from 550
    // to 575 and an empty band from 575 to 600.
    const int bottom = client.bottom;
    // The surface's former brush is kept so that it can be put back once the last band is drawn.
    const platform::BrushSpec oldBrush = surface.selectBrush({false, ui::kHeaderBrush});
    surface.rectangle({client.left, bottom - 130, client.right, bottom - 75});
    surface.drawBitmap(client.left + 10, bottom - 110, resources::programIcon());
    ui::paintText(surface, " TICKORA,  Version 2.0", client.right - 30, bottom - 120, ui::kBannerText, false,
                  ui::kAlignRight);

    // Stays selected for the three lower bands.
    surface.selectBrush({false, ui::kBrushB});
    surface.rectangle({client.left, bottom - 75, client.right, bottom - 50});
    ui::paintText(surface, "Aktuelles Depot: Nr. " + ui::program().currentDepot.number, client.right - 30, bottom - 70,
                  ui::kStatusText, false, ui::kAlignRight);

    surface.rectangle({client.left, bottom - 50, client.right, bottom - 25});
    ui::paintText(surface, "Aktueller Tag: " + dayText(ui::program().currentDay), client.right - 30, bottom - 45,
                  ui::kStatusText, false, ui::kAlignRight);

    surface.rectangle({client.left, bottom - 25, client.right, bottom});
    surface.selectBrush(oldBrush);
}

// Any flag other than 0 shows as checked, although toggle itself writes just 0 or 1.
void syncMenuChecks(platform::MainWindow& window) {
    window.setChecked(kToggleConfirmations, ui::program().settings.confirmationMessages != 0);
    window.setChecked(kToggleDialogBackground, ui::program().settings.dialogBackground != 0);
}

} // namespace shell
