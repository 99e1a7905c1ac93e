/*
 * Wraps a surface for the time of one drawing. The constructor keeps the old pen and brush and the
 * destructor selects them again, so canvases on one surface must end in reverse order of their
 * creation. Text, metrics and pens choose their size by the target.
 */
#include "charts/chart_canvas.h"

#include "ui/dialog_services.h"
#include "ui/drawing_resources.h"
#include "ui/program.h"

namespace charts {
namespace {

platform::FontSpec fontOf(TextStyle style, Target target) {
    const ui::Program& p = ui::program();
    if (target == Target::printer)
        return ui::fontOfRecord(p.settings.fonts[static_cast<std::size_t>(style.printerRole)], p.printerScale);
    switch (style.windowSize) {
    case ui::kBannerText:
        return ui::kBannerFont;
    case ui::kStatusText:
        return ui::kStatusFont;
    default:
        return ui::kSmallFont;
    }
}

} // namespace

// Selecting the pen here serves to obtain the old one; the call in the body selects it again at
// the width the target needs.
ChartCanvas::ChartCanvas(platform::Surface& surface, Target target)
    : surface_(surface), target_(target), oldPen_(surface.selectPen(kOutlinePen)),
      oldBrush_(surface.selectBrush({true, {}})) {
    pen(kOutlinePen);
}

ChartCanvas::~ChartCanvas() {
    surface_.selectPen(oldPen_);
    surface_.selectBrush(oldBrush_);
}

// On the printer the size handed to paintText is the print font role, on the window the text size.
void ChartCanvas::text(int x, int y, std::string_view text, TextStyle style, int align) const {
    if (text.empty())
        return;
    const int size = target_ == Target::printer ? style.printerRole : style.windowSize;
    // paintText keeps an alignment it does not know.
    if (align == kCentred)
        surface_.setTextAlign(platform::HAlign::Center, platform::VAlign::Top);
    ui::paintText(surface_, text, x, y, size, false, align);
}

// Measuring needs the font selected, so it is swapped in and the previous one put back before
// returning.
platform::TextMetrics ChartCanvas::metrics(TextStyle style) const {
    const platform::FontSpec old = surface_.selectFont(fontOf(style, target_));
    const platform::TextMetrics metrics = surface_.textMetrics();
    surface_.selectFont(old);
    return metrics;
}

// Widths are given in window pixels: width 1 at a printer scale of 4 is drawn 4 wide. The caller's
// pen stays unscaled.
void ChartCanvas::pen(const platform::PenSpec& pen) const {
    platform::PenSpec scaled = pen;
    if (target_ == Target::printer)
        scaled.width *= ui::program().printerScale;
    surface_.selectPen(scaled);
}

void ChartCanvas::brush(platform::Color colour) const {
    surface_.selectBrush({false, colour});
}

} // namespace charts
