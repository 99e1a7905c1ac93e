#pragma once
// Whether a text can be read against what is behind it, as WCAG measures it: the ratio of the relative
// luminances of two colours, from 1 (the same colour) to 21 (black on white). Every text the program shows
// has at least kLeastContrast against its background.

#include "platform/surface.h"

namespace platform {

inline constexpr double kLeastContrast = 4.5;

double contrastRatio(Color a, Color b);

} // namespace platform
