#pragma once
// The program's global state: what the main window establishes at start and every dialog shares.

#include "core/data_dir.h"
#include "core/dates.h"
#include "core/inventory_counts.h"
#include "core/persisted_settings.h"
#include "platform/host.h"
#include "platform/main_window.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ui {

// The depot the depot commands work on; empty number when there is none.
struct CurrentDepot {
    std::string number; // UTF-8
    std::string name;
    std::string entryFile;
};

// DialogMode values.
namespace mode {
inline constexpr std::int16_t kPositionDefinition = 300;
inline constexpr std::int16_t kPriceOverview = 301;
inline constexpr std::int16_t kPositionDetail = 302;
inline constexpr std::int16_t kPriceEntry = 303;
inline constexpr std::int16_t kPasswordChange = 401;
inline constexpr std::int16_t kPasswordDefinition = 402;
inline constexpr std::int16_t kBackup = 452;
} // namespace mode

struct Program {
    platform::Host* host = nullptr;
    platform::MainWindow* mainWindow = nullptr;
    core::DataDir dir{"."};
    // Where the help file is looked for when the program directory has none (beside the executable, the
    // installed data directory).
    std::vector<std::filesystem::path> helpDirs;

    core::PersistedSettings settings;
    std::string standardPassword;

    core::CalendarDay systemDay;  // the system date read at start
    core::CalendarDay currentDay; // "Aktueller Tag"
    core::CalendarDay displayedDay;
    core::CalendarDay previousTradingDay;

    std::int16_t dialogMode = 0;
    std::int16_t chartDisplay = 0;
    std::int16_t helpContext = 0;
    std::int32_t positionCount = 0;
    std::int32_t currentPositionIndex = 0;
    std::string typeFilter{"ALL"};
    CurrentDepot currentDepot;
    bool dialogBackgroundPossible = true;
    core::InventoryCounts inventory;

    // Set by a print run: font heights and widths of the print roles are multiplied by it.
    int printerScale = 1;
    // The font of the last paintText call with a print role, reused by size 99 (the layout preview).
    platform::FontSpec lastRoleFont;
};

Program& program();

} // namespace ui
