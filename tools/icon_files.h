#pragma once
// The program icon as files for the desktop: PNG images and a scalable SVG, made from the one picture the
// program draws itself.

#include "platform/surface.h"

#include <string>

namespace icon_files {

// An 8-bit RGB PNG of `bitmap`, each pixel drawn as a `scale` x `scale` square.
std::string png(const platform::Bitmap& bitmap, int scale);

// An SVG of `bitmap`: one rectangle per run of equal pixels in a row, with crisp edges.
std::string svg(const platform::Bitmap& bitmap);

} // namespace icon_files
