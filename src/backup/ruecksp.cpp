/*
 * Runs the modal dialog that reads a backup from a drive, lists its files and restores them on
 * request. readBackup checks the drive, fills the list and keeps what it read in the file-wide
 * variable shown; restore works from that alone and does not look at the drive list again.
 * Selecting another drive therefore clears shown together with the display. Since shown outlives
 * the dialog, it is reset at Init and again after the dialog has closed.
 */
#include "backup/ruecksp.h"

#include "backup/drive_choice.h"
#include "backup/restore.h"
#include "core/cp1252.h"
#include "resources/dialogs/ruecksp.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <filesystem>
#include <optional>
#include <string>

namespace backup {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;

constexpr int kWritten = 102;
constexpr int kRead = 103;
constexpr int kHelp = 104;
constexpr int kBack = 105;
constexpr int kDrives = 107;
constexpr int kFiles = 108;
constexpr int kRestore = 109;

constexpr int kHelpTopic = 705;
// The file list: the name, then its size right of it.
constexpr int kSizeTab = 70;

// The backup read last and shown; restoring works on exactly that one.
struct ShownBackup {
    std::filesystem::path root;
    std::string drive; // "a:"
    BackupContents contents;
};
std::optional<ShownBackup> shown;

// Clears the stored backup, the list, the date and the button together, so that the dialog does
// not display a backup that can no longer be restored.
void clearShown(Dialog& dialog) {
    shown.reset();
    dialog.resetItems(kFiles);
    dialog.setText(kWritten, "");
    dialog.enable(kRestore, false);
}

void readBackup(Dialog& dialog) {
    // Clearing comes first so that every early return below leaves the dialog empty and not with
    // the backup read before.
    clearShown(dialog);
    const platform::Drive* drive = selectedDrive(dialog, kDrives);
    if (!drive) {
        dialog.setFocus(kDrives);
        return;
    }
    const std::string prefix = drivePrefix(*drive);
    if (isInsideProgramDirectory(ui::program().dir, drive->root)) {
        ui::showWarning("Das Laufwerk " + prefix +
                        " ist das Programmverzeichnis oder liegt darin; von dort kann nicht zurückgespielt werden.");
        return;
    }
    BackupContents contents = readBackupContents(core::DataDir(drive->root));
    // An unreadable main file means the files it names are unknown, so the backup would be
    // restored only in part.
    if (contents.list.status != core::FileStatus::ok) {
        ui::showWarning(" FEHLER: Die Datei " + core::toUtf8(contents.list.unreadable) + " auf " + prefix +
                        " kann nicht gelesen werden; diese Sicherung kann nicht zurückgespielt werden.");
        return;
    }
    if (contents.list.members.empty()) {
        ui::showInformation("Auf Laufwerk " + prefix + " ist keine Datensicherung vorhanden.");
        return;
    }
    // The three vectors share one index. Names are Windows-1252 and are converted for display; the
    // tab moves the size to the tab stop set at Init.
    for (std::size_t i = 0; i < contents.list.members.size(); ++i)
        dialog.addItem(kFiles, core::toUtf8(contents.names[i]) + "\t" + std::to_string(contents.sizes[i]) + " Bytes");
    dialog.setText(kWritten, writtenText(contents.written));
    dialog.enable(kRestore, true);
    dialog.setFocus(kRestore);
    // Stored last, because contents is moved from here and must not be used afterwards.
    shown = ShownBackup{drive->root, prefix, std::move(contents)};
}

void restore(Dialog& dialog) {
    if (!shown)
        return;
    // A reference into shown, so shown must not be cleared before restoreBackup has returned.
    const std::vector<std::string>& names = shown->contents.names;
    if (!ui::askQuestion("Sollen die " + std::to_string(names.size()) + " Dateien der Datensicherung vom " +
                         writtenText(shown->contents.written) + " von Laufwerk " + shown->drive +
                         " zurückgespielt werden? Die Dateien gleichen Namens im Programmverzeichnis werden dabei "
                         "ersetzt; ihr jetziger Inhalt geht verloren."))
        return;
    const RestoreResult result = restoreBackup(ui::program().dir, core::DataDir(shown->root), names);
    const std::string text = restoreMessage(result, shown->drive);
    // The dialog stays open after a failure and shown is kept, so the user can try again or read
    // another drive.
    if (result.failure != RestoreFailure::none) {
        ui::showWarning(text);
        return;
    }
    ui::showInformation(text);
    dialog.end(1);
}

bool command(Dialog& dialog, const Message& message) {
    // A backup already read belongs to the drive selected before. Without clearing it here, the
    // restore button would play back a drive other than the one now marked.
    if (message.controlId == kDrives && message.notification == platform::Notification::SelChange) {
        clearShown(dialog);
        return true;
    }
    if (message.controlId == kDrives && message.notification == platform::Notification::DoubleClicked) {
        readBackup(dialog);
        return true;
    }
    // The two list notifications are handled above because this test turns away everything but
    // clicks.
    if (message.notification != platform::Notification::Clicked)
        return false;
    switch (message.controlId) {
    case kRead:
        readBackup(dialog);
        return true;
    case kRestore:
        restore(dialog);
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

} // namespace

bool RUECKSPMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        // Starts without a stored backup, so restore does nothing until a read has succeeded.
        shown.reset();
        dialog.setTabStops(kFiles, {kSizeTab});
        fillDrives(dialog, kDrives);
        return true;
    case MessageKind::Paint:
        paintBand(message, "Datensicherung zurückspielen von Laufwerk...");
        return true;
    case MessageKind::Close:
        dialog.end(0);
        return true;
    case MessageKind::Command:
        return command(dialog, message);
    }
    return false;
}

int openRestore() {
    const int result = ui::program().host->runModal(resources::rueckspTemplate(), RUECKSPMSGPROC, nullptr);
    // Frees the stored file list and makes sure that the next dialog cannot start with it.
    shown.reset();
    return result;
}

} // namespace backup
