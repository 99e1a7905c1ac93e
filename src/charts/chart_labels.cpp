/*
 * Writes the texts around the plot: the title lines above, the scale to the left and the category
 * labels below. Positions come from the chart area, and the chart's traits decide between a plain
 * and a mirrored scale and what stands under the slots.
 */
#include "charts/chart_parts.h"
#include "charts/chart_texts.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <string>

namespace charts {
namespace {

constexpr int kScaleGap = 10;
constexpr int kCategoryGap = 5;

// A scale label, right aligned before the value axis and centred on its line.
void scaleLabel(const ChartCanvas& canvas, const ChartArea& area, int y, double value, int halfHeight) {
    // The cast loses nothing for tops from topValue: they are multiples of 10 on plain scales and
    // of 5 on mirrored ones, so each step is a whole number.
    canvas.text(area.plotLeft - kScaleGap, y - halfHeight, std::to_string(static_cast<int>(value)), kLabelStyle,
                ui::kAlignRight);
}

// Slots count from 0 and labels from 1: with start row 16, slot 0 reads 17.
std::string categoryText(const ChartTraits& traits, int slot, int startRow) {
    switch (traits.labels) {
    case CategoryLabels::rowNumbers:
        return std::to_string(startRow + slot + 1);
    case CategoryLabels::signCodes:
        return std::string(signCode(slot));
    default:
        return std::to_string(slot + 1);
    }
}

// The year chart has 366 slots but only 12 labels, which share the plot width evenly.
int categoryCount(const ChartTraits& traits) {
    return traits.labels == CategoryLabels::months ? 12 : traits.slots;
}

} // namespace

// With a title base of 16 the lines start at 16 and 56 on the window, at 40 and 64 on the printer.
void drawTitle(const ChartCanvas& canvas, const ChartArea& area, const ChartTraits& traits) {
    const ChartTitle title = chartTitle(traits, chartData(), ui::program().settings.period);
    const int base = area.titleBase;
    if (canvas.target() == Target::window) {
        canvas.text(area.plotLeft, base, title.first, kTitleStyle, ui::kAlignLeft);
        canvas.text(area.plotLeft, static_cast<int>(base * 3.5), title.second, kSubtitleStyle, ui::kAlignLeft);
    } else {
        canvas.text(area.plotLeft, static_cast<int>(base * 2.5), title.first, kTitleStyle, ui::kAlignLeft);
        canvas.text(area.plotLeft, 4 * base, title.second, kSubtitleStyle, ui::kAlignLeft);
    }
}

// `top` must be the value the series is drawn with. On a plain scale with top 200, the mark for i
// = 3 lies three tenths down and reads 140.
void drawScaleLabels(const ChartCanvas& canvas, const ChartArea& area, const ChartTraits& traits, int top) {
    const int halfHeight = canvas.metrics(kLabelStyle).height / 2;
    if (!traits.mirroredLabels) {
        // The base line itself gets no label.
        for (int i = 0; i < 10; ++i)
            scaleLabel(canvas, area, area.plotTop + i * area.plotHeight / 10, top - i * (top / 10.0), halfHeight);
        return;
    }
    // Values above and below the middle, which reads 0; those below carry their minus sign.
    for (int i = 1; i <= 6; ++i) {
        // With top 25, i = 1 writes 25 and -25 half the plot height from the middle, i = 2 writes
        // 20 and -20 a tenth closer. At i = 6 the offset is 0 and both calls write 0 on the same
        // spot.
        const double value = top - (i - 1) * (top / 5.0);
        const int offset = (6 - i) * area.plotHeight / 10;
        scaleLabel(canvas, area, area.middle() + offset, offset > 0 ? -value : value, halfHeight);
        scaleLabel(canvas, area, area.middle() - offset, value, halfHeight);
    }
}

// Each label is centred under the middle of its slot, where the bar stands.
void drawCategoryLabels(const ChartCanvas& canvas, const ChartArea& area, const ChartTraits& traits, int startRow) {
    const int count = categoryCount(traits);
    const int y = area.plotBottom() + kCategoryGap;
    for (int i = 0; i < count; ++i) {
        // Adding a half moves from the slot's edge to its middle: 12 labels on a width of 850 put
        // the first 35 pixels right of the axis.
        const int x = area.plotLeft + static_cast<int>((i + 0.5) * area.plotWidth / count);
        canvas.text(x, y, categoryText(traits, i, startRow), kLabelStyle, kCentred);
    }
}

} // namespace charts
