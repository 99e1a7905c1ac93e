#pragma once
// Printing the chart that the chart window shows.

namespace charts {

// Connects the chart printout to the print engine: a print run started while a chart is shown prints it.
void registerPrintouts();

} // namespace charts
