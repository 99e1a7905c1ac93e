/*
 * Lets the user pick the type filter by radio button. Buttons and type codes are tied together by
 * number alone: codeOf turns a button into its code, buttonOf goes the other way. A click on a
 * radio button only moves the mark; the program's filter changes when the choice is confirmed.
 */
#include "settings/akttyp.h"

#include "core/type_names.h"
#include "resources/dialogs/akttyp.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <string_view>

namespace settings {
namespace {

using namespace resources::akttyp;

// The first button stands for all types, the others for the type names in their order.
constexpr int kLastButton = kFirstButton + static_cast<int>(core::typeNames.size());
constexpr int kFrameColour = 3;
constexpr int kHelpTopic = 503;

// Expects a button from kFirstButton to kLastButton. The first one uses up a number, hence the
// extra 1: kFirstButton + 1 stands for type name 0.
std::string_view codeOf(int button) {
    return button == kFirstButton
               ? core::kAllTypes
               : core::typeCode(core::typeNames[static_cast<std::size_t>(button - kFirstButton - 1)]);
}

// Tries each button's code in turn. A filter that matches none falls back to the first button, so
// the dialog opens with a valid mark.
int buttonOf(std::string_view code) {
    for (int button = kFirstButton; button <= kLastButton; ++button)
        if (codeOf(button) == code)
            return button;
    return kFirstButton;
}

// Without a checked button the filter keeps its old value, yet the dialog still ends with 1.
void choose(platform::Dialog& dialog) {
    for (int button = kFirstButton; button <= kLastButton; ++button) {
        if (dialog.isChecked(button)) {
            ui::program().typeFilter = std::string(codeOf(button));
            break;
        }
    }
    dialog.end(1);
}

} // namespace

bool AKTTYPMSGPROC(platform::Dialog& dialog, const platform::Message& message) {
    switch (message.kind) {
    case platform::MessageKind::Init:
        dialog.checkRadioButton(kFirstButton, kLastButton, buttonOf(ui::program().typeFilter));
        return true;
    case platform::MessageKind::Paint:
        ui::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
        return true;
    case platform::MessageKind::Close:
        dialog.end(0);
        return true;
    case platform::MessageKind::Command:
        if (message.notification != platform::Notification::Clicked)
            return false;
        // Tested as a range ahead of the switch because the number of radio buttons follows the
        // list of type names.
        if (message.controlId >= kFirstButton && message.controlId <= kLastButton) {
            dialog.checkRadioButton(kFirstButton, kLastButton, message.controlId);
            return true;
        }
        switch (message.controlId) {
        case kChoose:
            choose(dialog);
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
    return false;
}

int openAkttyp(platform::Dialog* owner) {
    return ui::program().host->runModal(resources::akttypTemplate(), AKTTYPMSGPROC, owner);
}

} // namespace settings
