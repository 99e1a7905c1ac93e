#include "charts/chart_engine.h"
#include "charts/chart_numbers.h"
#include "ui/drawing_resources.h"
#include "ui/program.h"

namespace charts {
namespace {

constexpr int kTickHalf = 5;

// A grid line across the plot, or a tick on the value axis.
void mark(const ChartCanvas& canvas, const ChartArea& area, int y, bool grid) {
    if (grid)
        canvas.surface().line({area.plotLeft, y}, {area.plotRight(), y});
    else
        canvas.surface().line({area.plotLeft - kTickHalf, y}, {area.plotLeft + kTickHalf, y});
}

// Value axis and base line at the bottom; ten marks from the top down.
void unsignedFrame(const ChartCanvas& canvas, const ChartArea& area, bool grid) {
    platform::Surface& surface = canvas.surface();
    surface.line({area.plotLeft, area.plotTop}, {area.plotLeft, area.plotBottom()});
    surface.line({area.plotLeft, area.plotBottom()}, {area.plotRight(), area.plotBottom()});
    for (int i = 0; i < 10; ++i)
        mark(canvas, area, area.plotTop + i * area.plotHeight / 10, grid);
}

// Value axis and a zero line in the middle; marks above and below it.
void signedFrame(const ChartCanvas& canvas, const ChartArea& area, bool grid) {
    platform::Surface& surface = canvas.surface();
    surface.line({area.plotLeft, area.plotTop}, {area.plotLeft, area.plotBottom()});
    surface.line({area.plotLeft, area.middle()}, {area.plotRight(), area.middle()});
    for (int i = 0; i <= 5; ++i) {
        mark(canvas, area, area.middle() + i * area.plotHeight / 10, grid);
        mark(canvas, area, area.middle() - i * area.plotHeight / 10, grid);
    }
}

// The title band and, with dialog backgrounds on, the coloured ground under the chart.
void background(const ChartCanvas& canvas, const ChartArea& area) {
    const int band = static_cast<int>(area.rawHeight * 0.1);
    canvas.brush(ui::kBrushE);
    canvas.surface().rectangle({0, 0, area.rawWidth, band});
    if (ui::program().settings.dialogBackground != 0) {
        canvas.brush(ui::kBrushL);
        canvas.surface().rectangle({0, band, area.rawWidth, area.rawHeight});
    }
}

} // namespace

ChartArea prepareChartArea(platform::Surface& surface, Target target, platform::Size size) {
    const ChartArea area = chartArea(size.width, size.height);
    const ChartCanvas canvas(surface, target);
    if (target == Target::window)
        background(canvas, area);
    const ChartTraits* traits = chartTraits(ui::program().chartDisplay);
    if (traits == nullptr)
        return area;
    const bool grid = ui::program().settings.gridLines != 0;
    if (traits->signedFrame)
        signedFrame(canvas, area, grid);
    else
        unsignedFrame(canvas, area, grid);
    return area;
}

} // namespace charts
