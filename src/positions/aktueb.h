#pragma once
// "AKTUEB": every position's price of the displayed day against the trading day before.

#include "platform/dialog.h"
#include "platform/message.h"

namespace positions {

bool AKTUEBMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Opens the price overview for the program's displayed day; returns 0.
int openPriceOverview(platform::Dialog* owner);

} // namespace positions
