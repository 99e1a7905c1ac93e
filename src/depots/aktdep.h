#pragma once
// "AKTDEP": the purchases and sales of the current depot, one entry at a time.

#include "platform/dialog.h"
#include "platform/message.h"

namespace depots {

bool AKTDEPMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Commands 3050 and 3020; DialogMode is 322 while the dialog is open. Works on the current depot as it is
// when the dialog opens.
int openDepotEntries(platform::Dialog* owner);

} // namespace depots
