/*
 * Derives the plot rectangle and title position as fixed shares of the surface, cut to whole
 * pixels.
 */
#include "charts/chart_area.h"

namespace charts {
namespace {

int part(int whole, double share) {
    return static_cast<int>(whole * share);
}

} // namespace

// A 1000 x 800 surface gives title base 16 and a plot at (100, 120) of 850 x 560.
ChartArea chartArea(int rawWidth, int rawHeight) {
    return {rawWidth,
            rawHeight,
            part(rawHeight, 0.02),
            part(rawWidth, 0.1),
            part(rawHeight, 0.15),
            part(rawWidth, 0.85),
            part(rawHeight, 0.7)};
}

// The top edge stays; that plot becomes 960 x 632 at x = 30.
ChartArea yearTableArea(const ChartArea& area) {
    ChartArea wide = area;
    wide.plotLeft = part(area.plotLeft, 0.3);
    wide.plotWidth = part(area.plotWidth, 1.13);
    wide.plotHeight = part(area.plotHeight, 1.13);
    return wide;
}

} // namespace charts
