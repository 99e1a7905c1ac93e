#pragma once
// "AKTEIN": the prices of the displayed day for all positions, typed in place over the selected line.

#include "platform/dialog.h"
#include "platform/message.h"

namespace positions {

bool AKTEINMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Opens the price entry for the program's displayed day with line `selectedLine` (0-based) selected. 1 when
// prices were stored or the day was paged, else 0.
int openPriceEntry(platform::Dialog* owner, int selectedLine);

} // namespace positions
