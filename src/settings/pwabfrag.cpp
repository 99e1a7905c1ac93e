/*
 * Asks for the password at program start and reports the outcome as the dialog's result. The
 * prompt stays open until the entry matches the stored digest or the user chooses to end the
 * program; the caller has to tell the two results apart.
 */
#include "settings/pwabfrag.h"

#include "core/password_digest.h"
#include "resources/dialogs/pwabfrag.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

namespace settings {
namespace {

using namespace resources::pwabfrag;

constexpr int kHelpTopic = 504;
constexpr int kProgramEnds = 0;

// A wrong entry only brings a warning; the dialog remains for the next try.
void check(platform::Dialog& dialog) {
    if (core::passwordMatches(ui::program().settings.password, dialog.text(kPassword)))
        dialog.end(kPasswordAccepted);
    else
        ui::warn(8011);
}

} // namespace

bool PWABFRAGMSGPROC(platform::Dialog& dialog, const platform::Message& message) {
    switch (message.kind) {
    case platform::MessageKind::Init:
        ui::centreDialog(dialog, 0);
        return true;
    case platform::MessageKind::Paint:
        // Unhandled on purpose: this dialog draws no frame of its own.
        return false;
    case platform::MessageKind::Close:
        // Only its buttons end the prompt.
        return true;
    case platform::MessageKind::Command:
        if (message.notification != platform::Notification::Clicked)
            return false;
        switch (message.controlId) {
        case kOk:
            check(dialog);
            return true;
        case kEndProgram:
            dialog.end(kProgramEnds);
            return true;
        case kHelp:
            ui::showHelpOn(kHelpTopic);
            return true;
        default:
            // Counts remaining clicks as handled, so they have no effect on the prompt.
            return true;
        }
    }
    return false;
}

int askStartupPassword() {
    return ui::program().host->runModal(resources::pwabfragTemplate(), PWABFRAGMSGPROC, nullptr);
}

} // namespace settings
