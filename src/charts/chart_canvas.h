#pragma once
// A chart's drawing surface, on the window or on the printer: the fonts of each kind of chart text and the
// pens, whose widths grow with the printer's resolution so that the printed chart keeps the screen's
// proportions. Restores the surface's pen and brush when it goes.

#include "platform/surface.h"

#include <string_view>

namespace charts {

enum class Target { window, printer };

// A kind of chart text: its paintText size on the window and its print font role on the printer.
struct TextStyle {
    int windowSize;
    int printerRole;
};

inline constexpr TextStyle kTitleStyle{25, 1};
inline constexpr TextStyle kSubtitleStyle{13, 2};
inline constexpr TextStyle kLabelStyle{13, 3};
inline constexpr TextStyle kTableStyle{9, 0};

// Text alignments besides ui::kAlignLeft and ui::kAlignRight.
inline constexpr int kCentred = 2;

// The pen of axes, grid lines and outlines.
inline constexpr platform::PenSpec kOutlinePen{platform::PenStyle::Solid, 1, {0, 0, 0}};

class ChartCanvas {
public:
    ChartCanvas(platform::Surface& surface, Target target);
    ~ChartCanvas();
    ChartCanvas(const ChartCanvas&) = delete;
    ChartCanvas& operator=(const ChartCanvas&) = delete;

    platform::Surface& surface() const { return surface_; }
    Target target() const { return target_; }

    // Black and transparent; `align` is ui::kAlignLeft, ui::kAlignRight or kCentred. Empty texts draw nothing.
    void text(int x, int y, std::string_view text, TextStyle style, int align) const;
    platform::TextMetrics metrics(TextStyle style) const;

    void pen(const platform::PenSpec& pen) const;
    void brush(platform::Color colour) const;

private:
    platform::Surface& surface_;
    Target target_;
    platform::PenSpec oldPen_;
    platform::BrushSpec oldBrush_;
};

} // namespace charts
