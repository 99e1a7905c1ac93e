#pragma once
// The program icon as files for the desktop: PNG images of any size with a transparent ground, and a scalable
// SVG, drawn from the same shapes.

#include "icon_design.h"

#include <string>
#include <vector>

namespace icon_files {

// An 8-bit RGBA PNG, `size` pixels square, of shapes laid out on a square of `designSize` units; edges are
// smoothed by sampling each pixel on a grid.
std::string png(const std::vector<Shape>& shapes, int designSize, int size);

// An SVG of the same shapes, `designSize` units square.
std::string svg(const std::vector<Shape>& shapes, int designSize);

} // namespace icon_files
