#pragma once
// The chart engine: draws the chart of the current chart display number (ui::program().chartDisplay) from the
// chart data, in the chart kind and with the grid lines of the chart layout, on the chart window or on the
// printer. The same code draws both; only fonts and pen widths differ.

#include "charts/chart_area.h"
#include "charts/chart_canvas.h"
#include "platform/surface.h"

namespace charts {

// Where the value table lies: `justShown` right after the user asked for the numbers, `repainted` when the
// chart is painted again or printed with the numbers on.
enum class TablePlacement { none, justShown, repainted };

// Computes the chart area for a surface of `size` (the window's client area, or on the printer the page
// width and the chart height), paints the window's background and draws the axes with grid lines or ticks.
ChartArea prepareChartArea(platform::Surface& surface, Target target, platform::Size size);

// Title, scale, category labels, the series and, when asked for, the value table (never for the year chart,
// whose numbers are the year table).
void drawChart(platform::Surface& surface, const ChartArea& area, Target target, TablePlacement table);

// The numbers of every chart but the year chart, in a framed box over the chart.
void drawValueTable(platform::Surface& surface, const ChartArea& area, Target target, TablePlacement placement);

// The year chart's prices by month (columns) and day (rows), over the chart.
void drawYearTable(platform::Surface& surface, const ChartArea& area, Target target);

} // namespace charts
