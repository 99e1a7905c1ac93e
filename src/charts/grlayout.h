#pragma once
// The chart layout dialog "GRLAYOUT": the chart kind and the grid lines, kept in the settings file.

#include "platform/dialog.h"

namespace charts {

bool GRLAYOUTMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Returns 1 when a new layout was set, 0 otherwise.
int openGrlayout(platform::Dialog* owner = nullptr);

} // namespace charts
