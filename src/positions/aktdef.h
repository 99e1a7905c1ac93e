#pragma once
// "AKTDEF": creating, changing, deleting and browsing positions.

#include "platform/dialog.h"
#include "platform/message.h"

namespace positions {

bool AKTDEFMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Command 1050; DialogMode is 300 while the dialog is open.
int openPositionDefinition();

} // namespace positions
