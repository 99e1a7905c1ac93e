/*
 * Runs a modal dialog in which addresses are marked in a list and printed. Opening fills the list;
 * after that a button either changes the marks or passes the dialog itself to printAs together
 * with a print kind, so the list is still open while the printout runs. Leaving by the back button
 * or by closing ends with 0, so the result says nothing about whether anything was printed.
 */
#include "addresses/druadar.h"

#include "addresses/address_dialogs.h"
#include "addresses/address_file.h"
#include "addresses/address_lines.h"
#include "resources/dialogs/druadar.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <vector>

namespace addresses {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;

constexpr int kList = 101;
constexpr int kMarkAll = 102;
constexpr int kUnmarkAll = 103;
constexpr int kLabels = 104;
constexpr int kLetters = 105;
constexpr int kTable = 106;
constexpr int kFullInformation = 108;
constexpr int kHelp = 107;
constexpr int kBack = 2;

constexpr int kFrameColour = 1;
constexpr int kHelpTopic = 603;

void start(Dialog& dialog) {
    dialog.setCaption("Adressen auswählen und drucken ...");
    dialog.setTabStops(kList, {148, 500});
    std::vector<std::string> lines;
    // The lines are gathered first and added in one call, so the list keeps the order in which the
    // scan delivers the records.
    scanForList([&](const char* record, int number) { lines.push_back(pickLine(record, number)); });
    dialog.addItems(kList, std::move(lines));
}

void print(Dialog& dialog, std::int16_t printKind) {
    // In another dialogMode the print buttons have no effect, and the closing notice is left out
    // too.
    if (ui::program().dialogMode != ui::mode::kAddressPrint)
        return;
    printAs(dialog, printKind);
    confirmNoticeText("Druckausgabe ist beendet !");
}

} // namespace

bool DRUADARMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        start(dialog);
        return true;
    case MessageKind::Paint:
        paintAddressBand(message, kFrameColour, "bitte markieren...   ");
        return true;
    case MessageKind::Close:
        dialog.end(0);
        return true;
    case MessageKind::Command:
        break;
    }
    switch (message.controlId) {
    case kMarkAll:
    case kUnmarkAll:
        // One call serves both buttons: the comparison gives true for kMarkAll and false for
        // kUnmarkAll, and the index -1 stands for the whole list instead of one line.
        dialog.setSelected(kList, -1, message.controlId == kMarkAll);
        return true;
    case kLabels:
        print(dialog, ui::mode::kLabels);
        return true;
    case kLetters:
        print(dialog, ui::mode::kLetters);
        return true;
    case kTable:
        print(dialog, ui::mode::kAddressTable);
        return true;
    case kFullInformation:
        print(dialog, ui::mode::kAddressManagement);
        return true;
    case kHelp:
        ui::showHelpQuietly(kHelpTopic);
        return true;
    case kBack:
        dialog.end(0);
        return true;
    default:
        return false;
    }
}

int openAddressPrint() {
    return ui::program().host->runModal(resources::druadarTemplate(), DRUADARMSGPROC, nullptr);
}

} // namespace addresses
