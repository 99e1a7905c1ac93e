#include "backup/laufwerk.h"

#include "backup/data_backup.h"
#include "resources/dialogs/laufwerk.h"
#include "resources/string_table.h"
#include "ui/dialog_services.h"
#include "ui/drawing_resources.h"
#include "ui/program.h"

#include <array>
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

constexpr int kFrameColour = 5;
constexpr int kBandHeight = 25;
constexpr int kBandTextX = 15;
constexpr int kBandTextY = 5;
constexpr int kHelpTopic = 704;
constexpr int kInsertDisk = 926;

const platform::FontSpec kPleaseWaitFont{"Roman", 24, 0, 700, false, false};

// A drive as the old directory list showed it: "[-a-]"; the letter is its third character.
std::string driveEntry(char letter) {
    return std::string("[-") + static_cast<char>(letter - 'A' + 'a') + "-]";
}

void fillDrives(Dialog& dialog) {
    for (const platform::Drive& drive : ui::program().host->drives().list())
        dialog.addItem(kDrives, driveEntry(drive.letter));
    if (dialog.itemCount(kDrives) > 0)
        dialog.setCurrentSelection(kDrives, 0);
    dialog.setFocus(kDrives);
}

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
    const platform::Drive* drive = ui::program().host->drives().find(letter);
    const BackupResult result = drive ? backUpDataFiles(ui::program().dir, drive->root) : BackupResult{0, true};
    ui::showInformation(result.failed ? " FEHLER: bitte wiederholen Sie ggf. die Datensicherung!"
                                      : std::to_string(result.copied) + " Datei(en) wurde(n) gesichert");
    dialog.end(1);
}

void paint(const Message& message) {
    platform::Surface& surface = *message.surface;
    const platform::Rect& client = message.clientRect;
    ui::paintDialogFrame(client, surface, kFrameColour);
    const platform::BrushSpec oldBrush = surface.selectBrush({false, ui::kHeaderBrush});
    surface.rectangle({client.left, client.top, client.right, client.top + kBandHeight});
    surface.selectBrush(oldBrush);
    ui::paintText(surface, "Datensicherung auf Laufwerk...", kBandTextX, kBandTextY, ui::kStatusText, false,
                  ui::kAlignLeft);
}

} // namespace

bool LAUFWERKMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        dialog.setCaption("Datensicherung durchführen");
        dialog.setText(kTargetLabel, "<Ziel-Laufwerk>");
        dialog.setControlFont(kPleaseWait, kPleaseWaitFont);
        fillDrives(dialog);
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
