#pragma once
// "CSVEIN": importing prices from a CSV file, with a preview of what the import reads and a summary of what
// it stored.

#include "platform/dialog.h"
#include "platform/message.h"

namespace exchange {

bool CSVEINMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Menu command; 1 when prices were stored, 0 otherwise.
int openPriceImport();

} // namespace exchange
