#pragma once
// "SETUP": the installer's modeless dialog. "&Ok" advances the stage (in the first stage after the check of
// the installation directory), "&Abbrechen" aborts.

#include "platform/dialog.h"
#include "platform/message.h"
#include "setup/setup_run.h"

namespace setup {

bool SETUPMSGPROC(SetupRun& run, platform::Dialog& dialog, const platform::Message& message);

// Opens the dialog in the first stage: the title as caption, the directory prompt, the installation
// directory proposed in the run.
platform::Dialog* openSetupDialog(SetupRun& run);

} // namespace setup
