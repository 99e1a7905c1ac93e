#include "shell/application.h"

#include "depots/entry_file_name.h"
#include "shell/cp1252.h"
#include "shell/depot_record_fields.h"
#include "shell/dialog_services.h"
#include "shell/file_io.h"
#include "shell/fixed_text.h"
#include "shell/main_window.h"
#include "shell/password.h"
#include "shell/password_digest.h"
#include "shell/program.h"
#include "shell/pwabfrag.h"
#include "shell/settings_store.h"
#include "shell/standard_password.h"
#include "shell/version1_conversion.h"

#include <array>

namespace shell {
namespace {

constexpr int kDialogBackgroundImpossibleHeight = 348;

// The first depot of the depot file becomes the current depot.
void takeFirstDepot() {
    program().currentDepot = {};
    const auto path = program().dir.find(depots::kDepotFileName);
    if (!path)
        return;
    readRecordBlocks(*path, depots::kDepotRecordSize, 1, [](const char* record, std::size_t) {
        const std::string_view number = fieldText({record, depots::kDepotNumberSize});
        program().currentDepot = {toUtf8(number), toUtf8(fieldText({record + kDepotNameOffset, kDepotNameSize})),
                                  depots::entryFileName(number)};
        return false;
    });
}

void convertVersion1Files() {
    if (convertVersion1DepotEntries(program().dir) != FileStatus::ok)
        showWarning("Die Depoteinträge der Version 1.0 konnten nicht umgewandelt werden!");
    takeFirstDepot();
    if (convertVersion1Positions(program().dir) != FileStatus::ok)
        showWarning("Die Positionsdatei der Version 1.0 konnte nicht umgewandelt werden!");
    refreshPositionCount();
}

} // namespace

void initialiseProgram(platform::Host& host, const DataDir& dir) {
    Program& p = program();
    p = Program{};
    p.host = &host;
    p.dir = dir;
    p.settings = loadSettings(dir).settings;

    const platform::Date today = host.clock().today();
    p.systemDay = {static_cast<std::int16_t>(today.day), static_cast<std::int16_t>(today.month),
                   static_cast<std::int16_t>(today.year)};
    p.currentDay = p.systemDay;
    p.dialogBackgroundPossible = host.screenSize().height != kDialogBackgroundImpossibleHeight;
    p.inventory = countInventory(dir);
    const TradingDays days = setDisplayedDay(p.settings.period.from);
    p.displayedDay = days.displayedDay;
    p.previousTradingDay = days.previousTradingDay;
    refreshPositionCount();
    takeFirstDepot();
}

int TickoraApplication::run(platform::Host& host) {
    initialiseProgram(host, dir_);
    program().standardPassword = configuredStandardPassword(dir_);
    const auto window = createMainWindow();
    program().mainWindow = window.get();
    syncMenuChecks(*window);
    host.showMainWindow(*window);

    if (passwordDefined(program().settings.password)) {
        if (askStartupPassword() != kPasswordAccepted) {
            program().mainWindow = nullptr;
            return 0;
        }
    } else {
        warn(8015);
        program().dialogMode = mode::kPasswordDefinition;
        openPassword();
        convertVersion1Files();
    }
    if (host.ending())
        return 0;
    const int exitCode = host.runMainLoop(*window);
    program().mainWindow = nullptr;
    return exitCode;
}

} // namespace shell
