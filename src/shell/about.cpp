/*
 * Shows the modal about box and ends it with 1 for the OK control and with 0 for cancel or
 * closing. It changes no program state; the shared program object only supplies the host that runs
 * the dialog.
 */
#include "shell/about.h"

#include "resources/bitmaps.h"
#include "resources/dialogs/about.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

namespace shell {
namespace {

constexpr int kFrameColour = 5;

} // namespace

bool ABOUTMSGPROC(platform::Dialog& dialog, const platform::Message& message) {
    switch (message.kind) {
    case platform::MessageKind::Init:
        return true;
    case platform::MessageKind::Paint:
        ui::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
        // Drawn after the frame, so the icon lies on top where the two overlap.
        message.surface->drawBitmap(resources::kAboutIconX, resources::kAboutIconY, resources::programIcon());
        return true;
    case platform::MessageKind::Close:
        dialog.end(0);
        return true;
    case platform::MessageKind::Command:
        if (message.notification != platform::Notification::Clicked)
            return false;
        if (message.controlId == platform::kIdOk)
            dialog.end(1);
        else if (message.controlId == platform::kIdCancel)
            dialog.end(0);
        // A click on another control also counts as handled, but leaves the dialog open.
        return true;
    }
    return false;
}

int openAbout(platform::Dialog* owner) {
    return ui::program().host->runModal(resources::aboutTemplate(), ABOUTMSGPROC, owner);
}

} // namespace shell
