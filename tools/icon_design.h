#pragma once
// The program icon for the desktop as a vector picture: a chart card with axes, three bars and a rising line,
// on a transparent ground. Every size and the scalable file are drawn from these shapes.

#include <cstdint>
#include <vector>

namespace icon_files {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Vertex {
    double x = 0, y = 0;
};

// A filled rectangle with rounded corners (radius 0: square), or a line through `points` of the given width
// with round ends and joins.
struct Shape {
    enum class Kind { rectangle, line } kind = Kind::rectangle;
    Rgb colour;
    double left = 0, top = 0, right = 0, bottom = 0, radius = 0; // rectangle
    std::vector<Vertex> points;                                  // line
    double width = 0;                                            // line
};

// The picture's side in its own units; shapes later in the list cover earlier ones.
inline constexpr int kDesignSize = 256;
const std::vector<Shape>& programIconDesign();

} // namespace icon_files
