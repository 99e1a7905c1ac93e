#pragma once
// "GEBUEHR": the fee rates for purchases and sales, kept in the lasting settings.

#include "platform/dialog.h"
#include "platform/message.h"

namespace depots {

bool GEBUEHRMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Command 3060 and the rate buttons of the buy calculation and the depot entries. 1 when the rates were set.
int openFeeRates(platform::Dialog* owner);

} // namespace depots
