#pragma once
// Where a chart lies on its surface, computed afresh for every drawing from the surface's size: the window's
// client area, or on the printer the page width and three quarters of the page height.

namespace charts {

struct ChartArea {
    int rawWidth = 0;
    int rawHeight = 0;
    int titleBase = 0;
    int plotLeft = 0;
    int plotTop = 0;
    int plotWidth = 0;
    int plotHeight = 0;

    int plotRight() const { return plotLeft + plotWidth; }
    int plotBottom() const { return plotTop + plotHeight; }
    int middle() const { return plotTop + plotHeight / 2; }
    friend bool operator==(const ChartArea&, const ChartArea&) = default;
};

ChartArea chartArea(int rawWidth, int rawHeight);

// The year table spreads wider and taller than the plot, over the value axis.
ChartArea yearTableArea(const ChartArea& area);

} // namespace charts
