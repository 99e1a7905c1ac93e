#include "shell/application.h"

#include "core/directory_lock.h"
#include "core/file_change.h"
#include "core/password_digest.h"
#include "core/settings_store.h"
#include "core/standard_password.h"
#include "depots/current_depot.h"
#include "depots/kaufen.h"
#include "depots/printouts.h"
#include "positions/position_count.h"
#include "positions/printouts.h"
#include "settings/password.h"
#include "settings/pwabfrag.h"
#include "shell/inventory.h"
#include "shell/main_window.h"
#include "shell/version1_conversion.h"
#include "ui/dialog_registry.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <csignal>

namespace shell {
namespace {

constexpr int kDialogBackgroundImpossibleHeight = 348;

void convertVersion1Files() {
    if (convertVersion1DepotEntries(ui::program().dir) != core::FileStatus::ok)
        ui::showWarning("Die Depoteinträge der Version 1.0 konnten nicht umgewandelt werden!");
    depots::takeFirstDepot();
    if (convertVersion1Positions(ui::program().dir) != core::FileStatus::ok)
        ui::showWarning("Die Positionsdatei der Version 1.0 konnte nicht umgewandelt werden!");
    positions::refreshPositionCount();
}

// Each subsystem's printouts serve their print kinds; the print engine knows none of them.
void connectSubsystems() {
    positions::registerPrintouts();
    depots::registerPrintouts();
    ui::registerDialog("KAUFEN", depots::openBuyCalculation);
}

// Before anything reads the data files: this instance alone, and no change half done. False when the program
// has to end.
bool takeProgramDirectory(const core::DirectoryLock& lock, const core::DataDir& dir) {
    if (lock.state() == core::DirectoryLock::State::busy) {
        ui::showWarning("Das Programmverzeichnis " + dir.root().string() +
                        " wird bereits von einem anderen TICKORA-Programm benutzt. Dieses Programm wird beendet.");
        return false;
    }
    switch (core::recoverFileChanges(dir)) {
    case core::FileStatus::ok:
        return true;
    case core::FileStatus::invalid:
        ui::showWarning("Eine unterbrochene Änderung an den Dateien im Programmverzeichnis konnte nicht "
                        "abgeschlossen werden, da ihr Protokoll beschädigt ist. Bitte prüfen Sie die zuletzt "
                        "geänderten Daten.");
        return true;
    default:
        ui::showWarning("Eine unterbrochene Änderung an den Dateien im Programmverzeichnis konnte nicht "
                        "abgeschlossen werden. Bitte prüfen Sie, ob das Verzeichnis beschreibbar ist. Das "
                        "Programm wird beendet.");
        return false;
    }
}

} // namespace

void initialiseProgram(platform::Host& host, const core::DataDir& dir) {
    ui::Program& p = ui::program();
    p = ui::Program{};
    p.host = &host;
    p.dir = dir;
    connectSubsystems();
    p.settings = core::loadSettings(dir).settings;

    const platform::Date today = host.clock().today();
    p.systemDay = {static_cast<std::int16_t>(today.day), static_cast<std::int16_t>(today.month),
                   static_cast<std::int16_t>(today.year)};
    p.currentDay = p.systemDay;
    p.dialogBackgroundPossible = host.screenSize().height != kDialogBackgroundImpossibleHeight;
    p.inventory = countInventory(dir);
    const core::TradingDays days = core::setDisplayedDay(p.settings.period.from);
    p.displayedDay = days.displayedDay;
    p.previousTradingDay = days.previousTradingDay;
    positions::refreshPositionCount();
    depots::takeFirstDepot();
}

int TickoraApplication::run(platform::Host& host) {
    // A write beyond the file-size limit fails and is reported like any other failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    const core::DirectoryLock lock(dir_.root());
    ui::program().host = &host;
    if (!takeProgramDirectory(lock, dir_))
        return 1;
    initialiseProgram(host, dir_);
    ui::program().standardPassword = core::configuredStandardPassword(dir_);
    const auto window = createMainWindow();
    ui::program().mainWindow = window.get();
    syncMenuChecks(*window);
    host.showMainWindow(*window);

    if (core::passwordDefined(ui::program().settings.password)) {
        if (settings::askStartupPassword() != settings::kPasswordAccepted) {
            ui::program().mainWindow = nullptr;
            return 0;
        }
    } else {
        ui::warn(8015);
        ui::program().dialogMode = ui::mode::kPasswordDefinition;
        settings::openPassword();
        convertVersion1Files();
    }
    if (host.ending())
        return 0;
    const int exitCode = host.runMainLoop(*window);
    ui::program().mainWindow = nullptr;
    return exitCode;
}

} // namespace shell
