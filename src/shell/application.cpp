/*
 * Starts the program and runs it until the main loop ends. TickoraApplication::run locks the data
 * directory, lets initialiseProgram rebuild the shared ui::Program state, and shows the main
 * window before the password step. Since that rebuild discards earlier values, the help
 * directories, the standard password and the window pointer are set after it. On a first start the
 * version 1.0 files are converted before the search for damaged files.
 */
#include "shell/application.h"

#include "addresses/printouts.h"
#include "charts/chart_printout.h"
#include "core/settings_store.h"
#include "core/standard_password.h"
#include "depots/current_depot.h"
#include "depots/kaufen.h"
#include "depots/printouts.h"
#include "evaluation/aktges.h"
#include "evaluation/printouts.h"
#include "positions/position_count.h"
#include "positions/printouts.h"
#include "shell/damaged_files.h"
#include "shell/inventory.h"
#include "shell/main_window.h"
#include "shell/startup_checks.h"
#include "shell/version1_conversion.h"
#include "ui/dialog_registry.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <csignal>

namespace shell {
namespace {

constexpr int kDialogBackgroundImpossibleHeight = 348;

// A failed step only gives a warning and the next one still runs. The first depot and the position
// count were already taken in initialiseProgram, so both are taken again here to match the
// converted files.
void convertVersion1Files() {
    if (convertVersion1DepotEntries(ui::program().dir) != core::FileStatus::ok)
        ui::showWarning("Die Depoteinträge der Version 1.0 konnten nicht umgewandelt werden!");
    depots::takeFirstDepot();
    const core::FileStatus positions = convertVersion1Positions(ui::program().dir);
    if (positions == core::FileStatus::invalid)
        ui::showWarning("Die Positionsdatei aktdef.000 ist beschädigt: ihre Länge passt zu keinem Satzformat. Sie "
                        "bleibt unverändert.");
    else if (positions != core::FileStatus::ok)
        ui::showWarning("Die Positionsdatei der Version 1.0 konnte nicht umgewandelt werden!");
    positions::refreshPositionCount();
}

// Each subsystem's printouts serve their print kinds; the print engine knows none of them.
void connectSubsystems() {
    positions::registerPrintouts();
    addresses::startAddressBook();
    charts::registerPrintouts();
    depots::registerPrintouts();
    ui::registerDialog("KAUFEN", depots::openBuyCalculation);
    evaluation::registerPrintouts();
    ui::registerDialog("AKTGES", evaluation::openPositionDetail);
}

} // namespace

core::SettingsSource initialiseProgram(platform::Host& host, const core::DataDir& dir) {
    ui::Program& p = ui::program();
    // Wipes whatever an earlier run or the caller left in the shared state, including the host,
    // which is therefore assigned again on the next line.
    p = ui::Program{};
    p.host = &host;
    p.dir = dir;
    connectSubsystems();
    const core::LoadedSettings loaded = core::loadSettings(dir);
    p.settings = loaded.settings;

    const platform::Date today = host.clock().today();
    p.systemDay = {static_cast<std::int16_t>(today.day), static_cast<std::int16_t>(today.month),
                   static_cast<std::int16_t>(today.year)};
    p.currentDay = p.systemDay;
    p.dialogBackgroundPossible = host.screenSize().height != kDialogBackgroundImpossibleHeight;
    p.inventory = countInventory(dir);
    // Needs the settings loaded above: the displayed day is derived from the start of the
    // evaluation period, not from today's date.
    const core::TradingDays days = core::setDisplayedDay(p.settings.period.from);
    p.displayedDay = days.displayedDay;
    p.previousTradingDay = days.previousTradingDay;
    positions::refreshPositionCount();
    depots::takeFirstDepot();
    return loaded.source;
}

int TickoraApplication::run(platform::Host& host) {
    // A write beyond the file-size limit fails and is reported like any other failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    // A local of run, so the lock is held until run returns, main loop included.
    const core::DirectoryLock lock(dir_.root());
    // Makes the host reachable through the shared state while takeProgramDirectory runs, before
    // initialiseProgram sets it for good.
    ui::program().host = &host;
    if (!takeProgramDirectory(lock, dir_))
        return 1;
    const core::SettingsSource settingsSource = initialiseProgram(host, dir_);
    ui::program().helpDirs = helpDirs_;
    ui::program().standardPassword = core::configuredStandardPassword(dir_);
    const auto window = createMainWindow();
    // The shared state only borrows the window; the local variable keeps it alive.
    ui::program().mainWindow = window.get();
    syncMenuChecks(*window);
    host.showMainWindow(*window);

    reportSettingsSource(settingsSource);
    switch (passStartupPassword(settingsSource)) {
    case PasswordOutcome::endProgram:
        ui::program().mainWindow = nullptr;
        return 0;
    case PasswordOutcome::firstStart:
        convertVersion1Files();
        break;
    default:
        break;
    }
    // Once the host is ending, neither the damage report nor the main loop is started.
    if (host.ending())
        return 0;
    reportDamagedFiles(findDamagedFiles(dir_));
    const int exitCode = host.runMainLoop(*window);
    ui::program().mainWindow = nullptr;
    return exitCode;
}

} // namespace shell
