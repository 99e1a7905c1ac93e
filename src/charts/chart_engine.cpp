/*
 * Draws the chart in layers, from title and labels to the series and last the value table. One
 * scale top is computed first and given to both labels and series, so that the bars match the
 * numbers beside them.
 */
#include "charts/chart_engine.h"

#include "charts/chart_data.h"
#include "charts/chart_parts.h"
#include "ui/program.h"

namespace charts {

void drawChart(platform::Surface& surface, const ChartArea& area, Target target, TablePlacement table) {
    const ChartTraits* traits = chartTraits(ui::program().chartDisplay);
    if (traits == nullptr)
        return;
    const ChartData& data = chartData();
    {
        // The block ends the canvas, and so restores pen and brush, before the table is drawn.
        const ChartCanvas canvas(surface, target);
        const int top = topValue(largestValue(*traits, data), traits->rule);
        drawTitle(canvas, area, *traits);
        drawScaleLabels(canvas, area, *traits, top);
        drawCategoryLabels(canvas, area, *traits, traits->group == ChartGroup::priceOverview ? data.startRow : 0);
        drawSeries(canvas, area, *traits, chartSeries(*traits, data), top, ui::program().settings.chartKind);
    }
    if (table != TablePlacement::none && traits->display != 418)
        drawValueTable(surface, area, target, table);
}

} // namespace charts
