#pragma once
// The chart window "GRAFIK": one chart, full size, with buttons to print it, change the layout, show the
// numbers, get help and go back.
//
// A dialog that shows a chart fills chartData() (charts/chart_data.h) and calls openChart with its chart
// display number:
//     charts::chartData().values[i] = ...;
//     charts::openChart(&dialog, 420);

#include "platform/dialog.h"

namespace charts {

bool GRAFIKMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Sets the chart display number, runs the chart window modally over `owner` and sets the number back to 0.
// Returns the window's result (0).
int openChart(platform::Dialog* owner, int display);

// Whether the open chart window shows its numbers ("Text aus" on its button).
bool numbersShown();

} // namespace charts
