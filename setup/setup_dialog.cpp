/*
 * Turns button clicks and the close message of the installer's modeless dialog into changes of the
 * shared run. The handler never copies or waits itself: it sets the stage or the abort flag in
 * SetupRun, and code waiting on that stage goes on from there. The run also supplies the texts,
 * the proposed directory and the percentage that the dialog shows. The first "Ok" is the only one
 * that can be refused, because the directory must pass its check before the stage moves.
 */
#include "setup/setup_dialog.h"

#include "setup/directory_check.h"
#include "setup/setup_template.h"
#include "setup/setup_window.h"

namespace setup {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;

// Placed a little right of and below the screen's centre, clear of the title.
void place(Dialog& dialog, platform::Size screen) {
    // The added 50 and 20 are halved with the rest, so the dialog lies 25 pixels right of and 10
    // below the centre. On a screen 1024 wide a dialog of 400 gets left = (1024 - 400 + 50) / 2 =
    // 337 instead of 312.
    const platform::Rect rect = dialog.rect();
    const int left = (screen.width - rect.width() + 50) / 2;
    const int top = (screen.height - rect.height() + 20) / 2;
    dialog.moveDialog({left, top, left + rect.width(), top + rect.height()});
}

// A refused directory leaves the stage and the run's directory unchanged, so the user can correct
// the field and press "Ok" again. An accepted one is stored and written back to the field in the
// form the check returned. The stage changes last, when the directory is already in place for
// whoever waits on it.
void checkDirectory(SetupRun& run, Dialog& dialog) {
    const DirectoryCheck check =
        checkInstallDirectory(dialog.text(kDirectoryField), run.sourceDirectory, run.host.drives());
    if (!check.error.empty()) {
        run.error(check.error);
        dialog.setFocus(kDirectoryField);
        return;
    }
    run.installDirectory = check.directory;
    dialog.setText(kDirectoryField, check.directory);
    dialog.show(kPercentageBar, true);
    run.stage = Stage::copying;
}

void ok(SetupRun& run, Dialog& dialog) {
    switch (run.stage) {
    case Stage::directory:
        checkDirectory(run, dialog);
        break;
    case Stage::nextDisk:
        run.stage = Stage::copying;
        break;
    case Stage::finished:
        run.stage = Stage::closed;
        break;
    // While copying, and once closed, "Ok" has no effect.
    default:
        break;
    }
}

// After the installation the closing text only waits to be acknowledged: cancelling it ends the run too.
void cancel(SetupRun& run) {
    if (run.stage == Stage::finished)
        run.stage = Stage::closed;
    else
        run.aborted = true;
}

} // namespace

bool SETUPMSGPROC(SetupRun& run, Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        dialog.setCaption(run.config.title);
        dialog.setText(kStatusText, run.config.directoryPrompt);
        dialog.setText(kDirectoryField, run.installDirectory);
        place(dialog, run.host.screenSize());
        return true;
    case MessageKind::Paint:
        // The bar starts hidden in the template and is shown by checkDirectory, so nothing is
        // painted over its place before a directory is accepted.
        if (dialog.isVisible(kPercentageBar))
            paintPercentageBar(*message.surface, dialog.controlRect(kPercentageBar), run.percent);
        return true;
    case MessageKind::Close:
        cancel(run);
        return true;
    case MessageKind::Command:
        break;
    }
    if (message.notification != platform::Notification::Clicked)
        return false;
    switch (message.controlId) {
    case platform::kIdOk:
        ok(run, dialog);
        return true;
    case platform::kIdCancel:
        cancel(run);
        return true;
    default:
        return false;
    }
}

Dialog* openSetupDialog(SetupRun& run) {
    // The handler keeps a reference to the run, so the run must outlive the dialog.
    return run.host.createModeless(
        setupTemplate(), [&run](Dialog& d, const Message& m) { return SETUPMSGPROC(run, d, m); }, nullptr);
}

} // namespace setup
