#pragma once
// The installer's drawing: the full-screen window with the title, and the percentage bar of its dialog.

#include "platform/surface.h"

#include <string_view>

namespace setup {

inline constexpr platform::Color kWindowGrey{127, 127, 127};
inline constexpr platform::Color kTeal{0, 128, 128};
// A light blue bar and a dark red percentage, readable on the bar and on the white beside it.
inline constexpr platform::Color kBarBlue{170, 170, 255};
inline constexpr platform::Color kBarRed{140, 0, 0};

// Grey, a teal rectangle 10 pixels inside, and the title in white, as large as fits the width (at most 50).
void paintSetupWindow(platform::Surface& surface, const platform::Rect& client, std::string_view title);

// The frame cleared, blue from its left edge to `percent` of its width, the percentage centred on top in red.
void paintPercentageBar(platform::Surface& surface, const platform::Rect& frame, int percent);

} // namespace setup
