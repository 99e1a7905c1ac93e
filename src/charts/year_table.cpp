/*
 * Draws the year's prices as a grid of twelve month columns and 31 day rows. A coloured box forms
 * the margins for the month headings and day numbers, a white box over it takes the prices, and
 * both must be filled before any text is drawn.
 */
#include "charts/chart_data.h"
#include "charts/chart_engine.h"
#include "charts/table_texts.h"
#include "ui/dialog_services.h"
#include "ui/drawing_resources.h"

#include <string>

namespace charts {

void drawYearTable(platform::Surface& surface, const ChartArea& chart, Target target) {
    const ChartArea area = yearTableArea(chart);
    const ChartCanvas canvas(surface, target);
    const int left = static_cast<int>(area.plotLeft * 1.5);
    const int right = left + area.plotWidth;
    const int bottom = area.plotTop + area.plotHeight;
    canvas.brush(ui::kHeaderBrush);
    surface.rectangle({area.plotLeft / 8, area.plotTop - area.plotHeight / 20, right, bottom});
    canvas.brush(ui::kBrushF);
    surface.rectangle({left, area.plotTop, right, bottom});

    // Whole pixels: a plot width of 500 gives columns of 41, so twelve take up 492 and 8 stay free
    // at the right.
    const int column = area.plotWidth / 12;
    const int row = area.plotHeight / 31;
    const std::string suffix = yearSuffix(chartData());
    for (int month = 1; month <= 12; ++month)
        canvas.text(area.plotLeft + static_cast<int>((month - 0.85) * column) + 2, area.plotTop - area.plotHeight / 22,
                    std::to_string(month) + suffix, kLabelStyle, ui::kAlignLeft);
    for (int day = 1; day <= 31; ++day)
        canvas.text(area.plotLeft / 3, (day - 1) * row + area.plotTop, std::to_string(day), kTableStyle,
                    ui::kAlignLeft);
    // Months and days count from 1, so 1 January lands in the upper left corner of the white box.
    for (const YearCell& cell : yearCells(chartData()))
        canvas.text(left + (cell.month - 1) * column, (cell.day - 1) * row + area.plotTop, cell.text, kTableStyle,
                    ui::kAlignLeft);
}

} // namespace charts
