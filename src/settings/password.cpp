/*
 * Handles the password dialog in its two modes, and the reset to the standard password. Every new
 * password takes the same path through storePassword: digest, settings in memory, settings file.
 * In definition mode, leaving the dialog without an entry stores the standard password, so that
 * one is set in any case where the digest succeeds.
 */
#include "settings/password.h"

#include "core/password_digest.h"
#include "resources/dialogs/password.h"
#include "resources/string_table.h"
#include "ui/dialog_services.h"
#include "ui/program.h"
#include "ui/settings_saving.h"

#include <string>

namespace settings {
namespace {

using namespace resources::password;

constexpr int kFrameColour = 3;
constexpr int kHelpTopic = 504;

// Makes `password` the stored password; false when it could not be made (the old one stays).
bool storePassword(std::string_view password) {
    // The digest is made before anything is touched, so a failure leaves memory and file as they
    // were.
    const auto field = core::digestPassword(password);
    if (!field) {
        ui::showWarning("Das Passwort konnte nicht verschlüsselt werden!");
        return false;
    }
    ui::program().settings.password = *field;
    ui::storeSettings({core::SettingField::password});
    return true;
}

void showStandardPasswordMessage() {
    ui::showInformation(resources::standardPasswordMessage(ui::program().standardPassword));
}

// The dialog mode decides whether the old password is asked for; the focus goes to the upper field
// that is visible.
void start(platform::Dialog& dialog) {
    const bool change = ui::program().dialogMode == ui::mode::kPasswordChange;
    dialog.setCaption(change ? "Passwort ändern" : "Passwort neu definieren");
    dialog.show(kOldLabel, change);
    dialog.show(kOldPassword, change);
    if (change)
        dialog.setText(kOldLabel, "Bitte altes Passwort eingeben");
    dialog.setText(kNewLabel, "Bitte neues Passwort eingeben");
    dialog.setFocus(change ? kOldPassword : kNewPassword);
}

// An empty entry is turned down before the old password is compared. Each failed check puts the
// focus on the field concerned and keeps the dialog open.
void setNew(platform::Dialog& dialog) {
    const std::string typed = dialog.text(kNewPassword);
    if (typed.empty()) {
        ui::warn(8019);
        dialog.setFocus(kNewPassword);
        return;
    }
    if (ui::program().dialogMode == ui::mode::kPasswordChange &&
        !core::passwordMatches(ui::program().settings.password, dialog.text(kOldPassword))) {
        ui::warn(8010);
        dialog.setFocus(kOldPassword);
        return;
    }
    // When storing fails, the user has been warned already and can try again.
    if (storePassword(typed))
        dialog.end(1);
}

// In change mode nothing is stored here. In definition mode the message appears only if the
// standard password was really stored; the result is 0 all the same.
void back(platform::Dialog& dialog) {
    if (ui::program().dialogMode == ui::mode::kPasswordDefinition && storePassword(ui::program().standardPassword))
        showStandardPasswordMessage();
    dialog.end(0);
}

} // namespace

bool PASSWORDMSGPROC(platform::Dialog& dialog, const platform::Message& message) {
    switch (message.kind) {
    case platform::MessageKind::Init:
        start(dialog);
        return true;
    case platform::MessageKind::Paint:
        ui::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
        return true;
    // Closing the window takes the same way as the button, otherwise definition mode could be left
    // without a password.
    case platform::MessageKind::Close:
        back(dialog);
        return true;
    case platform::MessageKind::Command:
        if (message.notification != platform::Notification::Clicked)
            return false;
        switch (message.controlId) {
        case kSet:
            setNew(dialog);
            return true;
        case kHelp:
            ui::showHelpOn(kHelpTopic);
            return true;
        case kBack:
        case platform::kIdCancel:
            back(dialog);
            return true;
        default:
            return false;
        }
    }
    return false;
}

int openPassword(platform::Dialog* owner) {
    return ui::program().host->runModal(resources::passwordTemplate(), PASSWORDMSGPROC, owner);
}

void setStandardPassword() {
    showStandardPasswordMessage();
    storePassword(ui::program().standardPassword);
}

} // namespace settings
