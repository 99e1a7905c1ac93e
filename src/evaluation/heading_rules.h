#pragma once
// The ruled frame around the column heads of an evaluation list, painted by its dialog.

#include "platform/surface.h"

#include <span>

namespace evaluation {

// Hollow rectangles for the frames and black bars for the rules, all given in dialog units.
void paintHeadingRules(platform::Surface& surface, std::span<const platform::Rect> frames,
                       std::span<const platform::Rect> rules);

} // namespace evaluation
