#pragma once
// "RUECKSP": playing a backup back from a drive into the program directory.

#include "platform/dialog.h"
#include "platform/message.h"

namespace backup {

bool RUECKSPMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Command 6110; 1 after the files were played back (the program must read them afresh), 0 otherwise.
int openRestore();

} // namespace backup
