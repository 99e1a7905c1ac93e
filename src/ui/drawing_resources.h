#pragma once
// The brushes, pens and fonts the program creates once at start and shares among all painting code.

#include "platform/surface.h"

namespace ui {

inline constexpr platform::Color kBrushB{127, 127, 127};
inline constexpr platform::Color kBrushC{128, 0, 0};
inline constexpr platform::Color kBrushD{0, 0, 127};
inline constexpr platform::Color kBrushE{127, 127, 0};
inline constexpr platform::Color kBrushF{255, 255, 255};
inline constexpr platform::Color kBrushG{127, 255, 255};
inline constexpr platform::Color kBrushH{127, 127, 0};
inline constexpr platform::Color kHeaderBrush{0, 127, 127};
inline constexpr platform::Color kBrushJ{0, 128, 128};
inline constexpr platform::Color kBrushK{128, 128, 128};
inline constexpr platform::Color kBrushL{255, 127, 127};

inline constexpr platform::PenSpec kPen1{platform::PenStyle::Solid, 2, {0, 0, 128}};
inline constexpr platform::PenSpec kPen2{platform::PenStyle::Solid, 2, {128, 0, 0}};
inline constexpr platform::PenSpec kPen3{platform::PenStyle::Solid, 1, {0, 0, 255}};

inline const platform::FontSpec kBannerFont{"Roman", 20, 15, 900, true, false};
inline const platform::FontSpec kStatusFont{"Roman", 14, 8, 900, true, false};
inline const platform::FontSpec kSmallFont{"Terminal", 10, 6, 700, true, false};

// The fill of dialog colour 1 to 11 (the frame colours of the dialogs); colour 8 is the header brush.
platform::Color dialogColour(int colour);

} // namespace ui
