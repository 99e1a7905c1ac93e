#pragma once
// "AKTALL": every price entry of one position, in file order.

#include "platform/dialog.h"
#include "platform/message.h"

namespace positions {

bool AKTALLMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Shows the price history of the position with 0-based number `positionIndex`; returns the dialog's result.
int openPriceHistory(platform::Dialog* owner, int positionIndex);

} // namespace positions
