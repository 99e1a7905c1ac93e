/*
 * Lists the addresses in a chosen column order and passes the selected one on to editing or
 * printing. A row is tied to its address by the number selectedNumber recovers from it, because
 * its position changes with the order. The sort key is kept at file level and read whenever the
 * rows are built, so sortBy sets it before filling. Editing opens the address form on top and
 * rebuilds the list afterwards, since addresses may have been added, changed or deleted there.
 */
#include "addresses/adrueb.h"

#include "addresses/address_dialogs.h"
#include "addresses/address_file.h"
#include "addresses/address_lines.h"
#include "addresses/address_state.h"
#include "addresses/adress.h"
#include "addresses/adrwahl.h"
#include "core/text_lines.h"
#include "resources/dialogs/adrueb.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <algorithm>
#include <array>
#include <vector>

namespace addresses {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;

constexpr int kByName = 104;
constexpr int kByTown = 114;
constexpr int kByStreet = 115;
// Walked together with the texts of overviewHeadings, so both must keep the same column order.
constexpr std::array<int, 3> kHeadings{108, 109, 110};
constexpr int kList = 106;
constexpr int kEdit = 122;
constexpr int kPrintList = 105;
constexpr int kPrintOne = 119;
constexpr int kLabel = 101;
constexpr int kLetter = 120;
constexpr int kSearch = 123;
constexpr int kHelp = 102;
constexpr int kBack = 2;

constexpr int kFrameColour = 1;
constexpr int kHelpTopic = 602;

// Kept outside the dialog procedure because the list is also rebuilt after an edit, which must
// preserve the chosen order.
SortKey sortKey = SortKey::name;

// The name leaves the switch and shares the final return, which also covers a value outside the
// enumeration.
int sortButton(SortKey key) {
    switch (key) {
    case SortKey::town:
        return kByTown;
    case SortKey::street:
        return kByStreet;
    case SortKey::name:
        break;
    }
    return kByName;
}

// Clears the list and lists every address in the current column order.
void fill(Dialog& dialog) {
    // The old rows go and the selection with them, so callers have to select a row again
    // afterwards.
    core::TextLines lines;
    scanForList([&](const char* record, int number) {
        lines.build([&](std::string& out) { appendOverviewLine(out, record, number, sortKey); });
    });
    dialog.resetItems(kList);
    dialog.addItems(kList, std::move(lines));
    // The band shows the number of rows, so it must be redrawn with the list.
    dialog.invalidate();
}

// The selected number is read before the refill discards the rows, then looked up again at its new
// position. If it has no row, as on the first call when nothing was selected, the first row is
// taken.
void sortBy(Dialog& dialog, SortKey key) {
    const int selected = selectedNumber(dialog, kList);
    sortKey = key;
    // The button of the order in force is disabled, the other two are enabled.
    for (SortKey other : {SortKey::name, SortKey::town, SortKey::street})
        dialog.enable(sortButton(other), other != key);
    const auto headings = overviewHeadings(key);
    for (std::size_t i = 0; i < kHeadings.size(); ++i)
        dialog.setText(kHeadings[i], headings[i]);
    fill(dialog);
    if (!selectNumber(dialog, kList, selected))
        dialog.setCurrentSelection(kList, 0);
}

void start(Dialog& dialog) {
    dialog.setTabStops(kList, {119, 240, 600});
    sortBy(dialog, SortKey::name);
    // The list is filled by sortBy above, so only now can it be seen to be empty. The dialog then
    // ends during Init.
    if (dialog.itemCount(kList) == 0) {
        dialog.end(0);
        return;
    }
    dialog.setCurrentSelection(kList, 0);
    dialog.setFocus(kList);
}

// Makes the selected address current, runs the form and rebuilds the list, because numbers and
// texts may have changed meanwhile.
void edit(Dialog& dialog) {
    const int number = selectedNumber(dialog, kList);
    if (number == 0)
        return;
    const int position = dialog.currentSelection(kList);
    addressState().currentAddressNumber = number;
    openAddressManagement(&dialog);
    fill(dialog);
    // The last address may have been deleted in the form.
    if (dialog.itemCount(kList) == 0) {
        dialog.end(0);
        return;
    }
    // The old row serves as a fallback, held within the new list: with 5 rows and index 4
    // selected, one deletion leaves index 3. The current number is tried afterwards, since the
    // user may have moved to another address in the form.
    dialog.setCurrentSelection(kList, std::min(position, dialog.itemCount(kList) - 1));
    selectNumber(dialog, kList, addressState().currentAddressNumber);
}

// The selected address into the working address, for a label or a letter.
void printSelected(Dialog& dialog, std::int16_t printKind) {
    // Leaves the current number alone and hands the address over as a record, whereas printOne
    // hands it over by number.
    const auto record = readAddress(ui::program().dir, selectedNumber(dialog, kList));
    if (!record)
        return;
    addressState().workingAddress = *record;
    printAs(dialog, printKind);
}

void printOne(Dialog& dialog) {
    const int number = selectedNumber(dialog, kList);
    if (number == 0)
        return;
    // Must be set before printing starts, as the selection in the list is not passed to printAs.
    addressState().currentAddressNumber = number;
    printAs(dialog, ui::mode::kAddressManagement);
}

// `position` is the row that was selected before the pick list opened; it is restored after the
// warning when no address was listed.
void afterPick(Dialog& dialog, const PickResult& pick, int position) {
    if (pick.result == 1) {
        selectNumber(dialog, kList, addressState().currentAddressNumber);
        return;
    }
    warnNothingListed(pick);
    dialog.setCurrentSelection(kList, position);
}

bool command(Dialog& dialog, int id, platform::Notification notification) {
    // Noted before a pick list can open, so that afterPick has a row to go back to.
    const int position = dialog.currentSelection(kList);
    if (const auto letter = letterOfButton(id)) {
        afterPick(dialog, pickByLetter(dialog, *letter), position);
        return true;
    }
    switch (id) {
    case kList:
        // Other notifications stay unhandled; a double click does the same as the edit button.
        if (notification != platform::Notification::DoubleClicked)
            return false;
        edit(dialog);
        return true;
    case kByName:
        sortBy(dialog, SortKey::name);
        return true;
    case kByTown:
        sortBy(dialog, SortKey::town);
        return true;
    case kByStreet:
        sortBy(dialog, SortKey::street);
        return true;
    case kEdit:
        edit(dialog);
        return true;
    case kPrintList:
        printAs(dialog, ui::mode::kAddressOverview);
        return true;
    case kPrintOne:
        printOne(dialog);
        return true;
    case kLabel:
        printSelected(dialog, ui::mode::kLabel);
        return true;
    case kLetter:
        printSelected(dialog, ui::mode::kLetter);
        return true;
    case kSearch:
        if (const auto pick = pickBySearch(dialog))
            afterPick(dialog, *pick, position);
        return true;
    case kHelp:
        ui::showHelpQuietly(kHelpTopic);
        return true;
    case kBack:
        // 1 marks leaving on purpose; 0 is kept for an empty list.
        dialog.end(1);
        return true;
    default:
        return false;
    }
}

} // namespace

bool ADRUEBMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        start(dialog);
        return true;
    case MessageKind::Paint:
        // The count is taken from the list at each repaint, not from the shared state; a negative
        // count shows as 0.
        paintAddressBand(message, kFrameColour,
                         "Anzahl vorhandener Adressen: " + std::to_string(std::max(dialog.itemCount(kList), 0)));
        return true;
    case MessageKind::Close:
        dialog.end(1);
        return true;
    case MessageKind::Command:
        return command(dialog, message.controlId, message.notification);
    }
    return false;
}

// The sort key survives the dialog, so it is set back to the name for each opening.
int openAddressOverview() {
    sortKey = SortKey::name;
    return ui::program().host->runModal(resources::adruebTemplate(), ADRUEBMSGPROC, nullptr);
}

} // namespace addresses
