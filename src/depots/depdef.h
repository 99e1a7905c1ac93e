#pragma once
// "DEPDEF": defining, changing, deleting, browsing and printing depots; the depot shown is the current one.

#include "platform/dialog.h"
#include "platform/message.h"

namespace depots {

bool DEPDEFMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Command 3010; DialogMode is 320 while the dialog is open.
int openDepotDefinition();

// Command 3020: the pick list over all depots; the depot picked becomes current. True when one was picked.
bool chooseCurrentDepot(platform::Dialog* owner);

} // namespace depots
