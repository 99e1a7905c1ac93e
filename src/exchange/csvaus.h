#pragma once
// "CSVAUS": exporting the prices of all positions, of one position or of one day to a CSV file.

#include "platform/dialog.h"
#include "platform/message.h"

namespace exchange {

bool CSVAUSMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Menu command; 1 when a file was written, 0 otherwise.
int openPriceExport();

} // namespace exchange
