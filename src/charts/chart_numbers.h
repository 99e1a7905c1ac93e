#pragma once
// The chart display numbers: what each chart draws and how it is scaled and labelled.

namespace charts {

// Who opened the chart; each group reads its own data.
enum class ChartGroup { priceOverview, detail, quickInfo };

// The steps in which the top of the value axis is chosen.
enum class ScaleRule { price, count, difference };

// What stands under the slots.
enum class CategoryLabels { rowNumbers, counting, signCodes, days, months };

// What a display number draws: its group, slots, frame, scale and labels.
struct ChartTraits {
    int display = 0;
    ChartGroup group = ChartGroup::priceOverview;
    int slots = 16;              // values drawn: 16, 31 days or 366 days
    bool fromMiddle = false;     // values rise and fall from the middle; a '-' direction makes them negative
    bool signedFrame = false;    // the axes have their zero line in the middle
    bool mirroredLabels = false; // the scale reads 0 in the middle and the magnitudes above and below it
    bool largestFirst = false;   // the values are ordered, largest first: value 0 sets the scale
    ScaleRule rule = ScaleRule::price;
    CategoryLabels labels = CategoryLabels::counting;
};

// The chart of a display number; nullptr for a number that draws no chart.
const ChartTraits* chartTraits(int display);

} // namespace charts
