#pragma once
// The numbers behind a chart: the series it draws and the top of its value axis.

#include "charts/chart_data.h"
#include "charts/chart_numbers.h"

#include <array>

namespace charts {

inline constexpr int kMaxSlots = 366;

// The values of the slots, falls negative.
struct Series {
    std::array<double, kMaxSlots> values{};
    int count = 0;
};

// A price overview line by its index; lines beyond the list read as empty.
OverviewRow overviewRow(const ChartData& data, int index);

// What a price overview chart draws of a line: today's price (400), the difference (401) or the percentage
// (402), as a magnitude.
double overviewMagnitude(const ChartTraits& traits, const OverviewRow& row);

Series chartSeries(const ChartTraits& traits, const ChartData& data);

// The largest value the scale has to hold (falls count by their magnitude; nothing below 0).
double largestValue(const ChartTraits& traits, const ChartData& data);

// The whole number at the top of the value axis: the first step strictly above the largest value plus a
// margin (50 + 100 for prices, 10 + 20 for counts, 5 + 10 for differences); from 100000 on the first
// step beyond it.
int topValue(double largest, ScaleRule rule);

} // namespace charts
