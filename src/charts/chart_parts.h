#pragma once
// The pieces the chart engine draws a chart from.

#include "charts/chart_area.h"
#include "charts/chart_canvas.h"
#include "charts/chart_numbers.h"
#include "charts/chart_values.h"

namespace charts {

void drawTitle(const ChartCanvas& canvas, const ChartArea& area, const ChartTraits& traits);
void drawScaleLabels(const ChartCanvas& canvas, const ChartArea& area, const ChartTraits& traits, int top);
void drawCategoryLabels(const ChartCanvas& canvas, const ChartArea& area, const ChartTraits& traits, int startRow);

// The series in chart kind `kind` (0 bars, 1 3D bars, 2 cylinders, 3 line, 4 filled area).
void drawSeries(const ChartCanvas& canvas, const ChartArea& area, const ChartTraits& traits, const Series& series, int top,
                int kind);

} // namespace charts
