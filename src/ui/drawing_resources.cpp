/*
 * Maps a dialog colour number to its fill: 1 to 11 become indexes 0 to 10, and any other number
 * gives kBrushB.
 */
#include "ui/drawing_resources.h"

#include <array>

namespace ui {

platform::Color dialogColour(int colour) {
    static constexpr std::array<platform::Color, 11> kColours{kBrushB, kBrushC,      kBrushD, kBrushE, kBrushF, kBrushG,
                                                              kBrushH, kHeaderBrush, kBrushJ, kBrushK, kBrushL};
    return kColours[static_cast<std::size_t>(colour >= 1 && colour <= 11 ? colour - 1 : 0)];
}

} // namespace ui
