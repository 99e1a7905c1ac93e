#include "charts/chart_parts.h"
#include "ui/drawing_resources.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace charts {
namespace {

using platform::Point;

// The chart kinds of the chart layout.
enum ChartKind { kBars = 0, kBars3d = 1, kCylinders = 2, kLine = 3, kArea = 4 };

// How the series sits in the plot: its base line, scale and slot width.
struct Layout {
    const ChartArea& area;
    int slots;
    int top;
    bool fromMiddle;

    int base() const { return fromMiddle ? area.middle() : area.plotBottom(); }
    // Pixels above the base line (negative: below), truncated. Values far beyond the top reach past the plot
    // but stay within what a pixel count can hold.
    int height(double value) const {
        constexpr double kFar = 1e6;
        const double h = value * area.plotHeight / top / (fromMiddle ? 2 : 1);
        return std::isnan(h) ? 0 : static_cast<int>(std::clamp(h, -kFar, kFar));
    }
    int centre(int slot) const { return area.plotLeft + static_cast<int>((slot + 0.5) * area.plotWidth / slots); }
    int barWidth() const {
        if (slots == 31)
            return area.plotWidth / 40;
        if (slots == kMaxSlots) {
            const int width = area.plotWidth / kMaxSlots;
            return width < 2 ? 3 : width;
        }
        return area.plotWidth / 20;
    }
};

platform::Rect box(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The side and top faces of a 3D bar, or the side face and the end ellipse of a cylinder.
void barFaces(const ChartCanvas& canvas, int kind, int left, int right, int y1, int y2, int dx, int dy) {
    const int upper = std::min(y1, y2);
    const int lower = std::max(y1, y2);
    if (upper == lower)
        return;
    platform::Surface& surface = canvas.surface();
    if (kind == kBars3d) {
        surface.polygon({{right, upper}, {right + dx, upper - dy}, {right + dx, lower - dy}, {right, lower}});
        surface.polygon({{left, upper}, {left + dx, upper - dy}, {right + dx, upper - dy}, {right, upper}});
        return;
    }
    if (y2 > y1) { // the bar goes down: its end lies at the bottom
        surface.polygon({{right, upper}, {right + dx, upper}, {right + dx, lower}, {right, lower}});
        surface.ellipse(box(left, lower + dy / 2, right + dx, lower - dy / 2));
    } else {
        surface.polygon({{right, upper}, {right + dx, upper - dy / 3}, {right + dx, lower}, {right, lower}});
        surface.ellipse(box(left, upper + dy / 2, right + dx, upper - dy / 2));
    }
}

void drawBars(const ChartCanvas& canvas, const Layout& layout, const Series& series, int kind) {
    const ChartArea& area = layout.area;
    const int width = layout.barWidth();
    const int dx = area.plotWidth / 60;
    const int dy = area.plotHeight / 30;
    const int base = layout.base();
    // A bar and its side face end inside the plot, also where a narrow plot widens the bars beyond their slots.
    const int rightmost = area.plotRight() - (kind == kBars3d || kind == kCylinders ? dx : 0);
    for (int i = 0; i < series.count; ++i) {
        const double value = series.values[static_cast<std::size_t>(i)];
        if (value == 0)
            continue;
        const int right = std::min(area.plotLeft + width + i * area.plotWidth / layout.slots, rightmost);
        const int left =
            std::min(area.plotLeft + static_cast<int>((i + 0.2) * area.plotWidth / layout.slots), right - 1);
        const int end = base - layout.height(value);
        canvas.brush(value > 0 ? ui::kBrushB : ui::kBrushC);
        canvas.surface().rectangle(box(left, base, right, end));
        if (kind == kBars3d || kind == kCylinders)
            barFaces(canvas, kind, left, right, base, end, dx, dy);
    }
}

// The first and the last slot with a value; -1 when every value is 0.
std::pair<int, int> valuedSlots(const Series& series) {
    int first = -1;
    int last = -1;
    for (int i = 0; i < series.count; ++i) {
        if (series.values[static_cast<std::size_t>(i)] == 0)
            continue;
        if (first < 0)
            first = i;
        last = i;
    }
    return {first, last};
}

// A slot of value 0 continues the line at the height before it. Rising parts are blue, the rest red.
void drawLine(const ChartCanvas& canvas, const Layout& layout, const Series& series) {
    const auto [first, last] = valuedSlots(series);
    if (first < 0)
        return;
    const int base = layout.base();
    int y = base;
    Point previous{};
    for (int i = first; i <= last; ++i) {
        if (const int h = layout.height(series.values[static_cast<std::size_t>(i)]); h != 0)
            y = base - h;
        const Point point{layout.centre(i), y};
        if (i > first) {
            canvas.pen(y < base ? ui::kPen1 : ui::kPen2);
            canvas.surface().line(previous, point);
        }
        previous = point;
    }
}

// The area under the values, closed along the base line under the first and the last valued slot. A slot of
// value 0 keeps the height before it (1 pixel before the first value); falls reach below the base line.
void drawArea(const ChartCanvas& canvas, const Layout& layout, const Series& series) {
    const auto [first, last] = valuedSlots(series);
    if (first < 0)
        return;
    const int base = layout.base();
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(last) + 3);
    int height = 1;
    for (int i = 0; i <= last; ++i) {
        if (const double value = series.values[static_cast<std::size_t>(i)]; value != 0) {
            const int h = layout.height(value);
            height = value > 0 ? std::max(h, 1) : std::min(h, -1);
        }
        points.push_back({layout.centre(i), base - height});
    }
    points.push_back({points[static_cast<std::size_t>(last)].x, base});
    points.push_back({points[static_cast<std::size_t>(first)].x, base});
    canvas.brush(ui::kBrushG);
    canvas.pen(ui::kPen3);
    canvas.surface().polygon(points);
}

} // namespace

void drawSeries(const ChartCanvas& canvas, const ChartArea& area, const ChartTraits& traits, const Series& series, int top,
                int kind) {
    const Layout layout{area, series.count, top, traits.fromMiddle};
    switch (kind) {
    case kLine:
        drawLine(canvas, layout, series);
        break;
    case kArea:
        drawArea(canvas, layout, series);
        break;
    default:
        drawBars(canvas, layout, series, kind);
        break;
    }
    canvas.pen(kOutlinePen);
}

} // namespace charts
