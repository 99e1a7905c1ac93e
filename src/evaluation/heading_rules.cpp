/*
 * Draws the frames first and the rules second through the same rectangle call; only the brush
 * selected in between makes the difference. Coordinates are converted from dialog units just
 * before drawing.
 */
#include "evaluation/heading_rules.h"

#include "platform/dialog_template.h"

namespace evaluation {
namespace {

platform::Rect pixels(const platform::Rect& units) {
    return {platform::unitsToPixelsX(units.left), platform::unitsToPixelsY(units.top),
            platform::unitsToPixelsX(units.right), platform::unitsToPixelsY(units.bottom)};
}

} // namespace

void paintHeadingRules(platform::Surface& surface, std::span<const platform::Rect> frames,
                       std::span<const platform::Rect> rules) {
    const platform::BrushSpec oldBrush = surface.selectBrush({true, {}});
    for (const platform::Rect& frame : frames)
        surface.rectangle(pixels(frame));
    surface.selectBrush({false, {0, 0, 0}});
    for (const platform::Rect& rule : rules)
        surface.rectangle(pixels(rule));
    // The surface belongs to the caller, so it gets back the brush it came with.
    surface.selectBrush(oldBrush);
}

} // namespace evaluation
