#pragma once
// "GESUEB": how much data the program holds, from the inventory counts.

#include "platform/dialog.h"
#include "platform/message.h"

namespace evaluation {

bool GESUEBMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Shows the program's inventory counts; 1 after "&Zurück", 0 when closed otherwise.
int openInventoryInformation();

} // namespace evaluation
