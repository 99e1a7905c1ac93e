/*
 * Offers the background tiles as previews with a button each and applies the chosen one. A single
 * table, kBackgroundChoices, supplies button ids, positions and tiles to start, paint and
 * setChosen alike, so they agree on what belongs together. The choice lands in the shared
 * settings, is then stored, and shows after the main window is repainted.
 */
#include "settings/hingrund.h"

#include "resources/bitmaps.h"
#include "resources/dialogs/hingrund.h"
#include "ui/dialog_services.h"
#include "ui/program.h"
#include "ui/settings_saving.h"

namespace settings {
namespace {

using namespace resources::hingrund;

using resources::BackgroundChoice;
using resources::kBackgroundChoices;

constexpr int kFrameColour = 3;
constexpr int kHelpTopic = 510;

void start(platform::Dialog& dialog) {
    constexpr int size = resources::kBackgroundButtonSize;
    for (const BackgroundChoice& choice : kBackgroundChoices) {
        // The rectangle is given by its edges, not by width and height, so the size is added to
        // the corner.
        dialog.moveControl(choice.buttonId,
                           {choice.buttonX, choice.buttonY, choice.buttonX + size, choice.buttonY + size});
        // A stored tile that the table doesn't contain leaves every button unchecked.
        dialog.setChecked(choice.buttonId, choice.tile == ui::program().settings.backgroundTile);
    }
}

// The frame is drawn first so that the previews lie on top of it.
void paint(const platform::Message& message) {
    ui::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
    for (const BackgroundChoice& choice : kBackgroundChoices)
        message.surface->drawBitmap(choice.previewX, choice.previewY, resources::backgroundTile(choice.tile));
}

// With no button checked the previous tile remains and is stored again.
void setChosen(platform::Dialog& dialog) {
    for (const BackgroundChoice& choice : kBackgroundChoices)
        if (dialog.isChecked(choice.buttonId))
            ui::program().settings.backgroundTile = static_cast<std::int16_t>(choice.tile);
    // Receives only the name of the field, not its value, so the new tile must be in the settings
    // before this call.
    ui::storeSettings({core::SettingField::backgroundTile});
    ui::program().host->invalidateMainWindow();
    dialog.end(1);
}

} // namespace

bool HINGRUNDMSGPROC(platform::Dialog& dialog, const platform::Message& message) {
    switch (message.kind) {
    case platform::MessageKind::Init:
        start(dialog);
        return true;
    case platform::MessageKind::Paint:
        paint(message);
        return true;
    case platform::MessageKind::Close:
        dialog.end(0);
        return true;
    case platform::MessageKind::Command:
        if (message.notification != platform::Notification::Clicked)
            return false;
        switch (message.controlId) {
        case kSet:
            setChosen(dialog);
            return true;
        case kHelp:
            ui::program().helpContext = kHelpTopic;
            ui::showHelpQuietly(kHelpTopic);
            return true;
        case kBack:
            dialog.end(0);
            return true;
        default:
            return false;
        }
    }
    return false;
}

int openHingrund(platform::Dialog* owner) {
    return ui::program().host->runModal(resources::hingrundTemplate(), HINGRUNDMSGPROC, owner);
}

} // namespace settings
