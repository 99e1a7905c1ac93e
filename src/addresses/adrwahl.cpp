/*
 * Fills a modal pick list with the addresses that fit the current dialogMode and makes the picked
 * one current. Mode and search text are the filter's input, so both must be set before the list
 * opens: pickByLetter sets the text itself, pickBySearch runs the text search first, and both
 * leave the mode to withMode. The outcome returns as a PickResult, joined from the dialog's end
 * value and the flag `picked`.
 */
#include "addresses/adrwahl.h"

#include "addresses/address_dialogs.h"
#include "addresses/address_file.h"
#include "addresses/address_lines.h"
#include "addresses/address_search.h"
#include "addresses/address_state.h"
#include "addresses/strsuch.h"
#include "core/cp1252.h"
#include "resources/dialogs/adrwahl.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <vector>

namespace addresses {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;
using platform::Notification;

constexpr int kList = 101;
constexpr int kChoose = 102;
constexpr int kHelp = 103;
constexpr int kBack = 2;
constexpr int kFrameColour = 2;
constexpr int kHelpTopic = 606;

// Choosing and leaving both end the dialog with 1, so this flag tells them apart.
bool picked = false;

// A mode without a case here matches nothing, so the list ends at once as empty.
bool matches(const char* record) {
    const AddressState& state = addressState();
    switch (ui::program().dialogMode) {
    case ui::mode::kTextSearchPick:
        return containsText(record, state.searchText);
    case ui::mode::kInitialLetterPick:
        // The test for an empty text must come first, because front() on an empty string is
        // undefined.
        return !state.searchText.empty() && beginsWithLetter(record, state.searchText.front());
    case ui::mode::kTransferForm:
    case ui::mode::kCashOnDeliveryForm:
        return true;
    default:
        return false;
    }
}

void start(Dialog& dialog) {
    dialog.setTabStops(kList, {127, 600});
    std::vector<std::string> lines;
    scanForList([&](const char* record, int number) {
        if (matches(record))
            lines.push_back(pickLine(record, number));
    });
    // Ending with 0 during Init is what callers later see as "no address listed".
    if (lines.empty()) {
        dialog.end(0);
        return;
    }
    dialog.addItems(kList, std::move(lines));
    dialog.setCurrentSelection(kList, 0);
}

std::string bandLine() {
    const std::string text = core::toUtf8(addressState().searchText);
    switch (ui::program().dialogMode) {
    case ui::mode::kTextSearchPick:
        return "Zeichenfolge <" + text + ">";
    case ui::mode::kInitialLetterPick:
        return "Anfangsbuchstabe <" + text + ">";
    default:
        return "Alle Adressen...";
    }
}

// Without a selected row the dialog still closes, but `picked` stays false and the current number
// is unchanged.
void choose(Dialog& dialog) {
    if (const int number = selectedNumber(dialog, kList); number > 0) {
        addressState().currentAddressNumber = number;
        picked = true;
    }
    dialog.end(1);
}

// The mode has to stand for the whole run, since matches reads it on Init and bandLine at each
// repaint. It is put back afterwards because the calling dialog's own behaviour can depend on it.
PickResult withMode(Dialog& owner, std::int16_t mode) {
    ui::Program& p = ui::program();
    const std::int16_t saved = p.dialogMode;
    p.dialogMode = mode;
    const PickResult result = openPickList(&owner);
    p.dialogMode = saved;
    return result;
}

} // namespace

bool ADRWAHLMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        start(dialog);
        return true;
    case MessageKind::Paint:
        paintAddressBand(message, kFrameColour, bandLine());
        return true;
    // Ends with 1 like kBack, so that a list the user left is not taken for an empty one.
    case MessageKind::Close:
        dialog.end(1);
        return true;
    case MessageKind::Command:
        break;
    }
    switch (message.controlId) {
    case kList:
        if (message.notification != Notification::DoubleClicked)
            return false;
        choose(dialog);
        return true;
    case kChoose:
        choose(dialog);
        return true;
    case kHelp:
        ui::showHelpQuietly(kHelpTopic);
        return true;
    case kBack:
        dialog.end(1);
        return true;
    default:
        return false;
    }
}

// `picked` is cleared first because it keeps its value from the previous run. An end value other
// than 1 counts as "nothing listed".
PickResult openPickList(platform::Dialog* owner) {
    picked = false;
    const int result = ui::program().host->runModal(resources::adrwahlTemplate(), ADRWAHLMSGPROC, owner);
    return {result == 1 ? 1 : 0, result == 1 && picked};
}

// For 'M' the search text becomes "M", which matches reads back with front(). The letter also goes
// into the result, so that warnNothingListed can name it.
PickResult pickByLetter(platform::Dialog& owner, char letter) {
    addressState().searchText = std::string(1, letter);
    PickResult result = withMode(owner, ui::mode::kInitialLetterPick);
    result.letter = letter;
    return result;
}

// No value means that no list was opened, which is different from result 0, a list without a
// match.
std::optional<PickResult> pickBySearch(platform::Dialog& owner) {
    if (openTextSearch(&owner) != 1)
        return std::nullopt;
    return withMode(owner, ui::mode::kTextSearchPick);
}

// The letter's own message appears only if addresses exist at all; in an empty address book it
// would mislead. Lists opened by a text search carry letter 0 and get the general warning.
void warnNothingListed(const PickResult& pick) {
    if (pick.letter != 0 && addressCount(ui::program().dir) > 0)
        ui::showWarning(std::string("Es gibt keine Adresse, deren Name mit <") + pick.letter + "> beginnt!");
    else
        ui::warn(911);
}

} // namespace addresses
