#pragma once
// "KAUFEN": what buying a number of units of the position chosen in the price overview would cost at the
// displayed day's price, fees included. Stores nothing.

#include "platform/dialog.h"
#include "platform/message.h"

namespace depots {

bool KAUFENMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Opened by the price overview, which leaves the position and its price in the program's quoted price.
int openBuyCalculation(platform::Dialog* owner);

} // namespace depots
