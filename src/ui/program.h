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
inline constexpr std::int16_t kOverallInformation = 304; // the overall overview of one position and its print
// Depots: the definition, the pick list from the menu, the entries, the three lists as the entries open them
// and (326 to 328) as the menu opens them.
inline constexpr std::int16_t kDepotDefinition = 320;
inline constexpr std::int16_t kDepotSelection = 321;
inline constexpr std::int16_t kDepotEntry = 322;
inline constexpr std::int16_t kPurchaseList = 323;
inline constexpr std::int16_t kSalesList = 324;
inline constexpr std::int16_t kStockList = 325;
inline constexpr std::int16_t kPurchaseListFromMenu = 326;
inline constexpr std::int16_t kSalesListFromMenu = 327;
inline constexpr std::int16_t kStockListFromMenu = 328;
inline constexpr std::int16_t kPasswordChange = 401;
inline constexpr std::int16_t kPasswordDefinition = 402;
inline constexpr std::int16_t kBackup = 452;

// Address book, bank connections and payment forms; most are print kinds as well.
inline constexpr std::int16_t kTransferForm = 453;
inline constexpr std::int16_t kCashOnDeliveryForm = 454;
inline constexpr std::int16_t kBankConnections = 455;
inline constexpr std::int16_t kAddressManagement = 501; // also the full information page of addresses
inline constexpr std::int16_t kAddressOverview = 502;   // also the overview list print
inline constexpr std::int16_t kAddressPrint = 503;
inline constexpr std::int16_t kSerialLetter = 504;
inline constexpr std::int16_t kTextSearchPick = 505;
inline constexpr std::int16_t kLabels = 506;       // the marked addresses of the print dialog
inline constexpr std::int16_t kLetters = 507;      // the marked addresses of the print dialog
inline constexpr std::int16_t kLabel = 508;        // one address
inline constexpr std::int16_t kLetter = 509;       // one address
inline constexpr std::int16_t kAddressTable = 510; // the marked addresses of the print dialog
inline constexpr std::int16_t kInitialLetterPick = 511;
} // namespace mode

// The position and its price of the displayed day that the price overview hands to the buy calculation.
struct QuotedPrice {
    std::string positionName; // UTF-8
    std::string priceText;    // as the overview shows it; "0.00" when the day has no price
    double price = 0;
};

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
    QuotedPrice quotedPrice;
    bool dialogBackgroundPossible = true;
    core::InventoryCounts inventory;

    // Set by a print run: font heights and widths of the print roles are multiplied by it.
    int printerScale = 1;
    // The font of the last paintText call with a print role, reused by size 99 (the layout preview).
    platform::FontSpec lastRoleFont;
};

Program& program();

} // namespace ui
