#pragma once
// "LOESCHEN": deleting the prices of all positions up to a date.

#include "platform/dialog.h"
#include "platform/message.h"

namespace positions {

bool LOESCHENMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Command 1170; 1 after a deletion run, 0 otherwise.
int openDeletionByDate();

} // namespace positions
