/*
 * Asks for the stored password at the start in a modal dialog. askStartupPassword returns the
 * value the dialog was ended with: kPasswordAccepted after a match, 0 after the button that ends
 * the program. A wrong password just brings message 8011 and leaves the dialog open for another
 * try.
 */
#include "shell/pwabfrag.h"

#include "resources/dialogs/pwabfrag.h"
#include "shell/dialog_services.h"
#include "shell/password_digest.h"
#include "shell/program.h"

namespace shell {
namespace {

constexpr int kPassword = 402;
constexpr int kOk = 1;
constexpr int kEndProgram = 401;
constexpr int kHelp = 101;
constexpr int kHelpTopic = 504;
// Must differ from kPasswordAccepted, as the caller tells the two endings apart by this value
// alone.
constexpr int kProgramEnds = 0;

void check(platform::Dialog& dialog) {
    if (passwordMatches(program().settings.password, dialog.text(kPassword)))
        dialog.end(kPasswordAccepted);
    else
        warn(8011);
}

} // namespace

bool PWABFRAGMSGPROC(platform::Dialog& dialog, const platform::Message& message) {
    switch (message.kind) {
    case platform::MessageKind::Init:
        centreDialog(dialog, 0);
        return true;
    case platform::MessageKind::Paint:
        return false;
    case platform::MessageKind::Close:
        // Only its buttons end the prompt.
        return true;
    case platform::MessageKind::Command:
        // Other notifications from the controls are passed back as not handled, so the password is
        // checked on a click and not while it is being typed.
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
            showHelpOn(kHelpTopic);
            return true;
        default:
            return true;
        }
    }
    return false;
}

int askStartupPassword() {
    return program().host->runModal(resources::pwabfragTemplate(), PWABFRAGMSGPROC, nullptr);
}

} // namespace shell
