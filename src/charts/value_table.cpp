/*
 * Draws the value table over a chart that is already on the surface. The display number selects
 * the traits, the placement selects the position and size of the box, and the texts come from
 * valueTableText. Box, headings and rows are measured in the height and average character width of
 * the table font, and they are drawn in that order because the filled boxes would cover the texts.
 */
#include "charts/chart_data.h"
#include "charts/chart_engine.h"
#include "charts/chart_numbers.h"
#include "charts/table_texts.h"
#include "ui/dialog_services.h"
#include "ui/drawing_resources.h"
#include "ui/program.h"

namespace charts {
namespace {

constexpr int kShadow = 5;
constexpr int kShadowTop = 3;

// The box of the table: a coloured frame with a white box over it, shifted right and down.
platform::Rect tableBox(const ChartArea& area, const ChartTraits& traits, TablePlacement placement, int left,
                        int lineHeight) {
    const bool month = traits.display == 417;
    // The first showing starts a third into the plot and ends near its right edge; a repainted
    // table starts at a tenth and lies a fifth of the plot height lower.
    if (placement == TablePlacement::justShown)
        return {left, month ? 2 : area.plotTop + 2,
                area.plotRight() - (month ? area.plotWidth / 25 : area.plotWidth / 20), area.plotTop + 20 * lineHeight};
    return {left, area.plotHeight / 5 + 2, static_cast<int>(area.plotRight() / 1.3),
            area.plotTop + 20 * lineHeight + area.plotHeight / 5};
}

// The y of a row: slots under the headings; the month's priced days from the top of the box.
int rowY(const ChartArea& area, const ChartTraits& traits, TablePlacement placement, int line, int lineHeight) {
    // With a line height of 16, slot 0 lies 3 * 16 + 5 = 53 pixels below the plot top, just under
    // the heading rule at 48.
    if (traits.display != 417)
        return area.plotTop + (line + 3) * lineHeight + 5;
    // Month lines start at 1, which leaves one line height free at the top.
    return (placement == TablePlacement::repainted ? area.plotHeight / 5 : 0) + line * lineHeight;
}

} // namespace

void drawValueTable(platform::Surface& surface, const ChartArea& area, Target target, TablePlacement placement) {
    const ChartTraits* traits = chartTraits(ui::program().chartDisplay);
    if (traits == nullptr || placement == TablePlacement::none)
        return;
    const ChartCanvas canvas(surface, target);
    const platform::TextMetrics metrics = canvas.metrics(kTableStyle);
    const int th = metrics.height;
    const int cw = metrics.averageCharWidth;
    const int x0 = area.plotLeft + area.plotWidth / (placement == TablePlacement::justShown ? 3 : 10);

    const platform::Rect box = tableBox(area, *traits, placement, x0, th);
    canvas.brush(traits->group == ChartGroup::priceOverview ? ui::kBrushC : ui::kHeaderBrush);
    surface.rectangle(box);
    canvas.brush(ui::kBrushF);
    // The white box moves 5 right but only 3 down at its top, so a strip of the coloured one stays
    // visible at the left and the top.
    surface.rectangle({box.left + kShadow, box.top + kShadowTop, box.right + kShadow, box.bottom + kShadow});

    const ValueTableText table = valueTableText(*traits, chartData());
    if (!table.headings.empty()) {
        for (const TableCell& cell : table.headings)
            canvas.text(x0 + cell.column * cw, area.plotTop + th + 5, cell.text, kTableStyle, ui::kAlignLeft);
        const int y = area.plotTop + 3 * th;
        surface.line({x0 + 5, y}, {box.right + 5, y});
    }
    for (const TableRow& row : table.rows) {
        const int y = rowY(area, *traits, placement, row.line, th);
        for (const TableCell& cell : row.cells)
            canvas.text(x0 + cell.column * cw, y, cell.text, kTableStyle, ui::kAlignLeft);
    }
}

} // namespace charts
