#pragma once
// What the start checks before the user works: one instance per program directory, no change left half
// done, the settings file as it was read, and the password.

#include "core/data_dir.h"
#include "core/directory_lock.h"
#include "core/settings_store.h"

namespace shell {

// Before anything reads the data files: false (after telling the user) when another instance works in the
// directory or an interrupted change cannot be completed, and the program has to end.
bool takeProgramDirectory(const core::DirectoryLock& lock, const core::DataDir& dir);

// Tells the user when the settings file was repaired or could not be read or repaired.
void reportSettingsSource(core::SettingsSource source);

enum class PasswordOutcome {
    accepted,   // the stored password was typed
    defined,    // a new password was defined: the stored one or the settings file could not be read
    firstStart, // defined at the first start: the data files of version 1.0 are converted next
    endProgram, // the user ended the program at the prompt
};

// The start-up prompt when a readable password is stored; the password definition when none is stored or
// the stored one cannot be read (after saying why).
PasswordOutcome passStartupPassword(core::SettingsSource source);

} // namespace shell
