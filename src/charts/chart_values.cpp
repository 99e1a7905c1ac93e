/*
 * Turns the chart data into the numbers to draw and the top of their scale. chartSeries gives the
 * signed values per slot, while largestValue looks at the stored ones, without applying
 * directions, and topValue rounds its result up to a step plus a margin.
 */
#include "charts/chart_values.h"

namespace charts {
namespace {

constexpr int kStepLimit = 100000;

struct Steps {
    int step;
    int margin;
};

Steps stepsOf(ScaleRule rule) {
    switch (rule) {
    case ScaleRule::price:
        return {50, 100};
    case ScaleRule::count:
        return {10, 20};
    case ScaleRule::difference:
        return {5, 10};
    }
    return {50, 100};
}

// A fall turns negative only in charts drawn from the middle; the plain price chart ignores the
// direction.
double overviewValue(const ChartTraits& traits, const OverviewRow& row) {
    const double magnitude = overviewMagnitude(traits, row);
    return traits.fromMiddle && row.direction == '-' ? -magnitude : magnitude;
}

// Scale searches start from 0 and take a value only when it is strictly greater.
template <typename Value> double largestOf(int first, int last, Value value) {
    double largest = 0;
    for (int i = first; i <= last; ++i)
        if (const double v = value(i); v > largest)
            largest = v;
    return largest;
}

} // namespace

// An index outside the list gives an all-zero row, so a list with fewer than 16 lines left fills
// the remaining slots with 0.
OverviewRow overviewRow(const ChartData& data, int index) {
    if (index < 0 || index >= static_cast<int>(data.overviewRows.size()))
        return {};
    return data.overviewRows[static_cast<std::size_t>(index)];
}

double overviewMagnitude(const ChartTraits& traits, const OverviewRow& row) {
    switch (traits.display) {
    case 401:
        return row.difference;
    case 402:
        return row.percent;
    default:
        return row.price;
    }
}

Series chartSeries(const ChartTraits& traits, const ChartData& data) {
    Series series;
    series.count = traits.slots;
    for (int i = 0; i < traits.slots; ++i) {
        double& slot = series.values[static_cast<std::size_t>(i)];
        if (traits.group == ChartGroup::priceOverview) {
            slot = overviewValue(traits, overviewRow(data, data.startRow + i));
        } else if (traits.slots > 16) {
            // Slot 0 takes day 1 and slot 365 day 366; index 0 is not drawn.
            slot = data.values[static_cast<std::size_t>(i + 1)]; // days count from 1
        } else {
            slot = data.values[static_cast<std::size_t>(i)];
            // `directions` has 32 entries, enough because only charts of at most 16 slots get
            // here.
            if (traits.fromMiddle && data.directions[static_cast<std::size_t>(i)] == '-')
                slot = -slot;
        }
    }
    return series;
}

double largestValue(const ChartTraits& traits, const ChartData& data) {
    const auto value = [&](int i) { return double{data.values[static_cast<std::size_t>(i)]}; };
    if (traits.group == ChartGroup::priceOverview) {
        // Uses magnitudes so that a large fall widens the scale as much as a large rise.
        return largestOf(0, 15, [&](int i) { return overviewMagnitude(traits, overviewRow(data, data.startRow + i)); });
    }
    // Relies on the values being sorted; a larger value further back would not count.
    if (traits.largestFirst)
        return value(0);
    switch (traits.display) {
    case 417:
        return largestOf(1, 31, value);
    case 418:
        return largestOf(0, kMaxSlots, value);
    default:
        return largestOf(0, 15, value);
    }
}

// The step must exceed the value: for prices, 120 passes 100, stops at 150 and gives 250, and
// exactly 100 gives 250 too. An empty chart gets 150, so the top is never 0. From 100000 up, each
// price gets 100050.
int topValue(double largest, ScaleRule rule) {
    const Steps steps = stepsOf(rule);
    for (int t = steps.step; t <= kStepLimit; t += steps.step)
        if (t > largest)
            return t + steps.margin;
    return kStepLimit + steps.step;
}

} // namespace charts
