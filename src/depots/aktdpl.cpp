/*
 * Shows the purchase, sales or stock list of the current depot with its totals in a modal dialog.
 * The program's dialogMode picks a row of kModes, which supplies the list kind, the title and the
 * mode for printing. Choosing a line leaves its entry number in a file-wide variable and ends the
 * dialog with 1, from which openDepotList knows that there is a choice to return.
 */
#include "depots/aktdpl.h"

#include "depots/depot_lists.h"
#include "printing/print_run.h"
#include "resources/dialogs/aktdpl.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <array>

namespace depots {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;

constexpr int kList = 404;
constexpr int kPrint = 115;
constexpr int kGoTo = 112;
constexpr int kHelp = 118;
constexpr int kBack = 119;
constexpr int kFrameColour = 2;
constexpr int kBandHeight = 40;

struct ListMode {
    std::int16_t mode;
    std::int16_t fromMenu;
    ListKind kind;
    const char* name;
};
constexpr std::array<ListMode, 3> kModes{{
    {ui::mode::kPurchaseList, ui::mode::kPurchaseListFromMenu, ListKind::purchases, "Ankaufliste"},
    {ui::mode::kSalesList, ui::mode::kSalesListFromMenu, ListKind::sales, "Verkaufsliste"},
    {ui::mode::kStockList, ui::mode::kStockListFromMenu, ListKind::stock, "Bestandsliste"},
}};
// By list kind: purchases, sales, stock.
constexpr int kHelpTopics[] = {406, 407, 408};

// Looks the mode up at each call, so dialogMode must stay the same while the dialog is open. A
// mode without a row falls back to the purchase list.
const ListMode& currentMode() {
    for (const ListMode& mode : kModes)
        if (mode.mode == ui::program().dialogMode)
            return mode;
    return kModes[0];
}

// Carries the chosen number out of the dialog, as runModal returns only an int.
std::optional<int> chosenEntry;

void showTotals(Dialog& dialog, const TotalsArea& area) {
    const std::pair<int, const std::string*> fields[] = {
        {103, &area.quantity},  {101, &area.purchaseValue}, {105, &area.purchaseFees}, {109, &area.purchaseTotal},
        {102, &area.saleValue}, {107, &area.saleFees},      {110, &area.saleNet},      {106, &area.gain},
        {108, &area.fees},      {111, &area.gainAfterFees}, {113, &area.result},       {114, &area.resultAfterFees}};
    for (const auto& [id, text] : fields)
        dialog.setText(id, *text);
}

void start(Dialog& dialog) {
    // Has to run before currentMode is first called: that knows only the modes without the menu,
    // and a sales list opened from the menu would be taken for purchases.
    for (const ListMode& mode : kModes) {
        if (ui::program().dialogMode == mode.fromMenu) {
            ui::program().dialogMode = mode.mode;
            dialog.show(kGoTo, false);
        }
    }
    dialog.setTabStops(kList, {31, 65, 105, 145, 205, 243, 700});
    const ui::Program& p = ui::program();
    auto list = buildDepotList(p.dir, p.currentDepot.entryFile, currentMode().kind);
    if (!list)
        return;
    if (list->unreadable)
        ui::reportUnreadable({p.currentDepot.entryFile});
    showTotals(dialog, totalsArea(currentMode().kind, list->totals));
    // After the move list->lines must not be used again; unreadableFiles is a member of its own
    // and is still intact below.
    dialog.addItems(kList, std::move(list->lines));
    ui::reportUnreadable(list->unreadableFiles);
    if (dialog.itemCount(kList) > 0)
        dialog.setCurrentSelection(kList, 0);
    else
        dialog.enable(kGoTo, false);
}

// Lines without an entry number (the separators) go nowhere.
void goTo(Dialog& dialog) {
    const auto line = dialog.itemText(kList, dialog.currentSelection(kList));
    // A missing line counts as 0, just as a line without a number does, so neither ends the
    // dialog.
    const int number = line ? entryNumberOfLine(*line) : 0;
    if (number < 1)
        return;
    chosenEntry = number;
    dialog.end(1);
}

void paint(const Message& message) {
    platform::Surface& surface = *message.surface;
    ui::paintDialogFrame(message.clientRect, surface, kFrameColour);
    ui::paintHeaderBand(message.clientRect, surface, kBandHeight, {});
    const ui::CurrentDepot& depot = ui::program().currentDepot;
    ui::paintText(surface, depot.number + ", " + depot.name, 5, 5, ui::kStatusText, false, ui::kAlignLeft);
    ui::paintText(surface, currentMode().name, 5, 20, ui::kStatusText, false, ui::kAlignLeft);
}

} // namespace

bool AKTDPLMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        start(dialog);
        return true;
    case MessageKind::Paint:
        paint(message);
        return true;
    case MessageKind::Close:
        dialog.end(0);
        return true;
    case MessageKind::Command:
        break;
    }
    switch (message.controlId) {
    case kGoTo:
        goTo(dialog);
        return true;
    case kList:
        // A double click stands in for the button only where the button is visible. Opened from
        // the menu, there is no entry dialog to go back to.
        if (message.notification == platform::Notification::DoubleClicked && dialog.isVisible(kGoTo))
            goTo(dialog);
        return true;
    case kPrint:
        printing::printRun(&dialog, currentMode().mode);
        return true;
    case kHelp:
        ui::showHelpOn(kHelpTopics[static_cast<int>(currentMode().kind)]);
        return true;
    case kBack:
    case platform::kIdCancel:
        dialog.end(0);
        return true;
    default:
        return false;
    }
}

std::optional<int> openDepotList(Dialog* owner) {
    // Cleared first so that a choice from an earlier opening cannot be returned.
    chosenEntry.reset();
    const int result = ui::program().host->runModal(resources::aktdplTemplate(), AKTDPLMSGPROC, owner);
    // Only goTo ends the dialog with 1, after setting the number; closing it in another way
    // returns nothing.
    return result == 1 ? chosenEntry : std::nullopt;
}

} // namespace depots
