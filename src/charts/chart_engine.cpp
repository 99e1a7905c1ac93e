#include "charts/chart_engine.h"

#include "charts/chart_data.h"
#include "charts/chart_parts.h"
#include "ui/program.h"

namespace charts {

void drawChart(platform::Surface& surface, const ChartArea& area, Target target, TablePlacement table) {
    const ChartSpec* spec = chartSpec(ui::program().chartDisplay);
    if (spec == nullptr)
        return;
    const ChartData& data = chartData();
    {
        const ChartCanvas canvas(surface, target);
        const int top = topValue(largestValue(*spec, data), spec->rule);
        drawTitle(canvas, area, *spec);
        drawScaleLabels(canvas, area, *spec, top);
        drawCategoryLabels(canvas, area, *spec, spec->group == ChartGroup::priceOverview ? data.startRow : 0);
        drawSeries(canvas, area, *spec, chartSeries(*spec, data), top, ui::program().settings.chartKind);
    }
    if (table != TablePlacement::none && spec->display != 418)
        drawValueTable(surface, area, target, table);
}

} // namespace charts
