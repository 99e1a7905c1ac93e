/*
 * Fills a list box with drives, turns the selected entry back into a drive and paints the band of
 * the dialogs. The entry text itself carries the drive letter: fillDrives writes it as the third
 * character and the reading side takes it from there, so the format must change in both places
 * together.
 */
#include "backup/drive_choice.h"

#include "ui/dialog_services.h"
#include "ui/drawing_resources.h"
#include "ui/program.h"

#include <string>

namespace backup {
namespace {

constexpr int kFrameColour = 5;
constexpr int kBandHeight = 25;
constexpr int kBandTextX = 15;
constexpr int kBandTextY = 5;

char lowerLetter(char letter) {
    // Expects a capital letter from A to Z: 'C' becomes 'c', anything else would be shifted to an
    // unrelated character.
    return static_cast<char>(letter - 'A' + 'a');
}

} // namespace

void fillDrives(platform::Dialog& dialog, int id) {
    // A drive as the old directory list showed it: "[-a-]"; the letter is its third character.
    for (const platform::Drive& drive : ui::program().host->drives().list())
        dialog.addItem(id, std::string("[-") + lowerLetter(drive.letter) + "-]");
    if (dialog.itemCount(id) > 0)
        dialog.setCurrentSelection(id, 0);
    dialog.setFocus(id);
}

const platform::Drive* selectedDrive(const platform::Dialog& dialog, int id) {
    const auto entry = dialog.itemText(id, dialog.currentSelection(id));
    if (!entry || entry->size() < 3)
        return nullptr;
    // Looks the drive up afresh by the letter at index 2, the 'a' of "[-a-]".
    return ui::program().host->drives().find((*entry)[2]);
}

std::string drivePrefix(const platform::Drive& drive) {
    return std::string(1, lowerLetter(drive.letter)) + ":";
}

void paintBand(const platform::Message& message, std::string_view text) {
    platform::Surface& surface = *message.surface;
    const platform::Rect& client = message.clientRect;
    ui::paintDialogFrame(client, surface, kFrameColour);
    const platform::BrushSpec oldBrush = surface.selectBrush({false, ui::kHeaderBrush});
    surface.rectangle({client.left, client.top, client.right, client.top + kBandHeight});
    // Puts back the brush that was selected before the band was drawn.
    surface.selectBrush(oldBrush);
    ui::paintText(surface, text, kBandTextX, kBandTextY, ui::kStatusText, false, ui::kAlignLeft);
}

} // namespace backup
