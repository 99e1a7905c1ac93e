/*
 * Lets the user choose the chart kind and the grid lines in a modal dialog. The controls are
 * filled from the program settings at the start, and nothing is written back until the set button
 * is clicked. That click updates the settings in memory, stores the two fields and ends the dialog
 * with 1; the other ways out end it with 0 and leave the settings as they were.
 */
#include "charts/grlayout.h"

#include "resources/dialogs/grlayout.h"
#include "ui/dialog_services.h"
#include "ui/drawing_resources.h"
#include "ui/program.h"
#include "ui/settings_saving.h"

#include <array>

namespace charts {
namespace {

using platform::Dialog;

constexpr int kGridLines = 105;
constexpr int kSet = 106;
constexpr int kHelp = 107;
constexpr int kBack = 2;
constexpr int kFrameColour = 3;
constexpr int kHelpTopic = 509;

// The radio button of each chart kind, 0 to 4.
constexpr std::array<int, 5> kKindButtons{101, 102, 108, 103, 104};

void init(Dialog& dialog) {
    const core::PersistedSettings& settings = ui::program().settings;
    dialog.setChecked(kGridLines, settings.gridLines != 0);
    // The place in kKindButtons is the stored kind, so kind 2 checks button 108. A stored kind
    // outside 0 to 4 leaves all five unchecked.
    for (std::size_t kind = 0; kind < kKindButtons.size(); ++kind)
        dialog.setChecked(kKindButtons[kind], static_cast<int>(kind) == settings.chartKind);
}

// The frame and the rules of the template.
void paint(const platform::Message& message, const Dialog& dialog) {
    platform::Surface& surface = *message.surface;
    ui::paintDialogFrame(message.clientRect, surface, kFrameColour);
    ui::paintTemplateRules(dialog, surface);
}

// The new layout holds at once; the settings file keeps it for later runs.
void setLayout(Dialog& dialog) {
    core::PersistedSettings& settings = ui::program().settings;
    settings.gridLines = dialog.isChecked(kGridLines) ? 1 : 0;
    // With no button checked, the loop assigns nothing and the earlier chart kind stays.
    for (std::size_t kind = 0; kind < kKindButtons.size(); ++kind)
        if (dialog.isChecked(kKindButtons[kind]))
            settings.chartKind = static_cast<std::int16_t>(kind);
    // The call names only the fields, so their new values must already stand in the program
    // settings.
    ui::storeSettings({core::SettingField::gridLines, core::SettingField::chartKind});
    dialog.end(1);
}

} // namespace

bool GRLAYOUTMSGPROC(Dialog& dialog, const platform::Message& message) {
    switch (message.kind) {
    case platform::MessageKind::Init:
        init(dialog);
        return true;
    case platform::MessageKind::Paint:
        paint(message, dialog);
        return true;
    case platform::MessageKind::Close:
        dialog.end(0);
        return true;
    case platform::MessageKind::Command:
        // Other notifications of the controls count as handled but have no effect.
        if (message.notification != platform::Notification::Clicked)
            return true;
        switch (message.controlId) {
        case kSet:
            setLayout(dialog);
            break;
        case kHelp:
            ui::program().helpContext = kHelpTopic;
            ui::showHelpQuietly(kHelpTopic);
            break;
        case kBack:
            dialog.end(0);
            break;
        default:
            break;
        }
        return true;
    }
    return false;
}

int openGrlayout(Dialog* owner) {
    return ui::program().host->runModal(resources::grlayoutTemplate(), GRLAYOUTMSGPROC, owner);
}

} // namespace charts
