/*
 * Makes the checks that come before the user can work and tells the user what went wrong.
 * takeProgramDirectory belongs before any reading of the data files, since it completes
 * interrupted changes to them. The source reported when the settings were loaded then goes to
 * reportSettingsSource and passStartupPassword, which share the cases: repaired and damaged are
 * told by the first, unreadable by the second. The settings must be in ui::program() before the
 * password check.
 */
#include "shell/startup_checks.h"

#include "core/file_change.h"
#include "core/password_digest.h"
#include "settings/password.h"
#include "settings/pwabfrag.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

namespace shell {
namespace {

constexpr char kDamagedPassword[] = "Das gespeicherte Passwort ist beschädigt und kann nicht mehr geprüft werden. "
                                    "Bitte definieren Sie ein neues Passwort; alle anderen Einstellungen bleiben "
                                    "erhalten.";
constexpr char kUnreadableSettings[] =
    "Die Einstellungsdatei TICKORAX.CFG kann nicht gelesen werden. Für diesen Programmlauf gelten die "
    "Auslieferungswerte. Bitte definieren Sie ein Passwort; die Datei selbst bleibt unverändert.";

// The same dialog serves menu command 4150 under a mode of its own, so the mode has to be set
// before it opens.
void definePassword() {
    ui::program().dialogMode = ui::mode::kPasswordDefinition;
    settings::openPassword();
}

} // namespace

bool takeProgramDirectory(const core::DirectoryLock& lock, const core::DataDir& dir) {
    // Comes before the recovery: an unfinished change found now could be one the other instance is
    // still working on.
    if (lock.state() == core::DirectoryLock::State::busy) {
        ui::showWarning("Das Programmverzeichnis " + dir.root().string() +
                        " wird bereits von einem anderen TICKORA-Programm benutzt. Dieses Programm wird beendet.");
        return false;
    }
    switch (core::recoverFileChanges(dir)) {
    case core::FileStatus::ok:
        return true;
    // A damaged log is the one failure after which the start goes on; the user is asked to look
    // over the latest data instead.
    case core::FileStatus::invalid:
        ui::showWarning("Eine unterbrochene Änderung an den Dateien im Programmverzeichnis konnte nicht "
                        "abgeschlossen werden, da ihr Protokoll beschädigt ist. Bitte prüfen Sie die zuletzt "
                        "geänderten Daten.");
        return true;
    // Any other failure returns false, so nothing works on files that are left half changed.
    default:
        ui::showWarning("Eine unterbrochene Änderung an den Dateien im Programmverzeichnis konnte nicht "
                        "abgeschlossen werden. Bitte prüfen Sie, ob das Verzeichnis beschreibbar ist. Das "
                        "Programm wird beendet.");
        return false;
    }
}

void reportSettingsSource(core::SettingsSource source) {
    switch (source) {
    case core::SettingsSource::repaired:
        ui::showWarning("Die Einstellungsdatei TICKORAX.CFG war unvollständig oder beschädigt und wurde "
                        "wiederhergestellt. Einstellungen, die nicht mehr zu lesen waren, haben wieder ihre "
                        "Auslieferungswerte.");
        break;
    case core::SettingsSource::damaged:
        ui::showWarning("Die Einstellungsdatei TICKORAX.CFG ist unvollständig oder beschädigt und kann nicht "
                        "wiederhergestellt werden. Einstellungen, die nicht mehr zu lesen sind, haben für diesen "
                        "Programmlauf ihre Auslieferungswerte.");
        break;
    default:
        break; // an unreadable file is told together with the password it holds
    }
}

PasswordOutcome passStartupPassword(core::SettingsSource source) {
    // Settled before the password field is looked at, because the settings in memory are then the
    // delivery values and not those of the file. An empty field there would pass for a first
    // start.
    if (source == core::SettingsSource::unreadable) {
        ui::showWarning(kUnreadableSettings);
        definePassword();
        return PasswordOutcome::defined;
    }
    switch (core::passwordFieldState(ui::program().settings.password)) {
    case core::PasswordFieldState::readable:
        // Any result other than kPasswordAccepted ends the program, including the 0 from the
        // prompt's end button.
        return settings::askStartupPassword() == settings::kPasswordAccepted ? PasswordOutcome::accepted
                                                                             : PasswordOutcome::endProgram;
    case core::PasswordFieldState::unreadable:
        ui::showWarning(kDamagedPassword);
        definePassword();
        return PasswordOutcome::defined;
    case core::PasswordFieldState::none:
        break;
    }
    // Reached only when no password is stored. The separate outcome firstStart lets the caller
    // tell this from a password that had to be replaced.
    ui::warn(8015);
    definePassword();
    return PasswordOutcome::firstStart;
}

} // namespace shell
