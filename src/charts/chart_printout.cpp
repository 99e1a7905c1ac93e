#include "charts/chart_printout.h"

#include "charts/chart_engine.h"
#include "charts/grafik.h"
#include "printing/print_run.h"
#include "printing/print_state.h"

namespace charts {
namespace {

// The chart over the page width and three quarters of its height, with the numbers when the window shows
// them.
bool printChart(const platform::Dialog*) {
    const printing::PrintState& state = printing::printState();
    platform::Surface& surface = state.job->surface();
    const ChartArea area = prepareChartArea(surface, Target::printer, {state.pageWidth, state.chartHeight});
    drawChart(surface, area, Target::printer, numbersShown() ? TablePlacement::repainted : TablePlacement::none);
    return true;
}

} // namespace

void registerPrintouts() {
    printing::registerChartPrintout(printChart);
}

} // namespace charts
