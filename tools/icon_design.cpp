/*
 * Builds the icon's shape list once, on the first call, and hands out a reference to that single
 * list from then on. Two small helpers fill in the fields each kind of shape uses and leave the
 * rest at their defaults. The entries run from back to front: card, bars, axes, then the trend
 * line on top.
 */
#include "icon_design.h"

namespace icon_files {
namespace {

constexpr Rgb kFrame{0x2b, 0x36, 0x44};
constexpr Rgb kPaper{0xff, 0xff, 0xff};
constexpr Rgb kAxis{0x1a, 0x23, 0x7e};
constexpr Rgb kBar{0x00, 0x80, 0x80};
constexpr Rgb kTrend{0xc6, 0x28, 0x28};

Shape rectangle(Rgb colour, double left, double top, double right, double bottom, double radius = 0) {
    Shape shape;
    shape.colour = colour;
    shape.left = left;
    shape.top = top;
    shape.right = right;
    shape.bottom = bottom;
    shape.radius = radius;
    return shape;
}

Shape line(Rgb colour, double width, std::vector<Vertex> points) {
    Shape shape;
    // Must be set here because a new Shape starts out as a rectangle.
    shape.kind = Shape::Kind::line;
    shape.colour = colour;
    shape.width = width;
    shape.points = std::move(points);
    return shape;
}

} // namespace

const std::vector<Shape>& programIconDesign() {
    // A function-local static, so the returned reference stays valid until the program exits.
    static const std::vector<Shape> shapes{
        // Edges lie on the grid of the 32-pixel size (8 units), so that the smallest icon stays crisp.
        rectangle(kFrame, 8, 8, 248, 248, 40),
        rectangle(kPaper, 24, 24, 232, 232, 24),
        rectangle(kBar, 80, 144, 112, 192),
        rectangle(kBar, 128, 112, 160, 192),
        rectangle(kBar, 176, 88, 208, 192),
        rectangle(kAxis, 48, 40, 64, 208, 4),
        rectangle(kAxis, 48, 192, 216, 208, 4),
        line(kTrend, 16, {{72, 172}, {112, 136}, {152, 120}, {204, 64}}),
    };
    return shapes;
}

} // namespace icon_files
