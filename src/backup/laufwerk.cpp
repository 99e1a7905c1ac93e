/*
 * Runs the modal dialog in which the user picks a drive and backs up the data files to it. The
 * message procedure fills the drive list at Init and hands the backup button to backUp, which asks
 * for the disk, copies, reports the result and ends the dialog with 1. A declined disk prompt or a
 * target within the program directory leaves the dialog open for another choice.
 */
#include "backup/laufwerk.h"

#include "backup/data_backup.h"
#include "backup/drive_choice.h"
#include "resources/dialogs/laufwerk.h"
#include "resources/string_table.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <array>
#include <cerrno>
#include <string>

namespace backup {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;

constexpr int kTargetLabel = 101;
constexpr int kBackUp = 103;
constexpr int kHelp = 104;
constexpr int kBack = 105;
constexpr int kPleaseWait = 106;
constexpr int kDrives = 107;
constexpr std::array<int, 3> kButtons{kBackUp, kHelp, kBack};

constexpr int kHelpTopic = 704;
constexpr int kInsertDisk = 926;

const platform::FontSpec kPleaseWaitFont{"Roman", 24, 0, 700, false, false};

// Swaps the buttons for the waiting text and back. Every path that keeps the dialog open must call
// it again with false, or the buttons stay hidden.
void showWaiting(Dialog& dialog, bool waiting) {
    for (int button : kButtons)
        dialog.show(button, !waiting);
    dialog.show(kPleaseWait, waiting);
}

bool diskInserted(const std::string& prefix) {
    const std::string text = std::string(resources::loadString(kInsertDisk)) + prefix;
    return ui::program().host->messageBox(platform::BoxIcon::Information, ui::kInformationCaption, text,
                                          platform::BoxButtons::OkCancel) == platform::BoxResult::Ok;
}

void backUp(Dialog& dialog) {
    const auto entry = dialog.itemText(kDrives, dialog.currentSelection(kDrives));
    // Without a selected entry there is no letter at index 2 to read.
    if (!entry || entry->size() < 3) {
        dialog.setFocus(kDrives);
        return;
    }
    const char letter = (*entry)[2];
    const std::string prefix = std::string(1, letter) + ":";
    showWaiting(dialog, true);
    if (!diskInserted(prefix)) {
        showWaiting(dialog, false);
        dialog.setFocus(kDrives);
        return;
    }
    // The drive is looked up only after the user has confirmed the disk. If it is gone by then,
    // the result is made by hand, with an empty file name so that the message speaks of the drive.
    const platform::Drive* drive = ui::program().host->drives().find(letter);
    const BackupResult result = drive ? backUpDataFiles(ui::program().dir, drive->root)
                                      : BackupResult{0, BackupFailure::writeFailed, "", ENOENT};
    const std::string text = backupMessage(result, prefix);
    if (result.failure == BackupFailure::insideProgramDirectory) {
        // Nothing was copied: the user picks another drive.
        ui::showWarning(text);
        showWaiting(dialog, false);
        dialog.setFocus(kDrives);
        return;
    }
    if (result.failed())
        ui::showWarning(text);
    else
        ui::showInformation(text);
    // Ends with 1 after a failed copy too; the buttons need not be shown again because the dialog
    // closes.
    dialog.end(1);
}

} // namespace

bool LAUFWERKMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        dialog.setCaption("Datensicherung durchführen");
        dialog.setText(kTargetLabel, "<Ziel-Laufwerk>");
        dialog.setControlFont(kPleaseWait, kPleaseWaitFont);
        fillDrives(dialog, kDrives);
        return true;
    case MessageKind::Paint:
        paintBand(message, "Datensicherung auf Laufwerk...");
        return true;
    case MessageKind::Close:
        dialog.end(0);
        return true;
    case MessageKind::Command:
        break;
    }
    // Only commands get this far. Selecting an entry in the drive list is not a click and is left
    // unhandled.
    if (message.notification != platform::Notification::Clicked)
        return false;
    switch (message.controlId) {
    case kBackUp:
        backUp(dialog);
        return true;
    case kHelp:
        ui::showHelpOn(kHelpTopic);
        return true;
    case kBack:
    case platform::kIdCancel:
        dialog.end(0);
        return true;
    default:
        return false;
    }
}

int openBackup() {
    return ui::program().host->runModal(resources::laufwerkTemplate(), LAUFWERKMSGPROC, nullptr);
}

} // namespace backup
