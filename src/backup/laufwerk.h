#pragma once
// "LAUFWERK": choosing the drive for the backup of the data files, and running the backup.

#include "platform/dialog.h"
#include "platform/message.h"

namespace backup {

bool LAUFWERKMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Command 6100; 1 after a backup run (successful or not), 0 otherwise.
int openBackup();

} // namespace backup
