// The scale and the series of the charts: what every drawing starts from.

#include "charts/chart_values.h"

#include <gtest/gtest.h>

namespace charts {
namespace {

// Checks the numbers a chart is drawn from: the top of its scale, the largest value that decides
// it, and the series of bars or points. ChartData is filled by hand, and values are placed just
// outside a chart's range to show that they are not read. The slots of ChartData and the entries
// of a series are numbered differently for the day charts, which the series tests pin down.
TEST(ChartScale, TopIsTheFirstStepAboveTheLargestValuePlusItsMargin) {
    struct Case {
        double largest;
        ScaleRule rule;
        int top;
    };
    // The price cases fit a margin of 100 and steps of 50: 123.45 gives 223.45 and so 250, and 50
    // gives exactly 150, which moves on to 200. Counts fit 20 and 10, differences 10 and 5. From
    // 100000 on the top stays at 100000 plus one step.
    const Case cases[] = {
        {0, ScaleRule::price, 150},
        {123.45, ScaleRule::price, 250},
        {50, ScaleRule::price, 200},
        {49.99, ScaleRule::price, 150},
        {99999.99, ScaleRule::price, 100100},
        {100000, ScaleRule::price, 100050},
        {3e6, ScaleRule::price, 100050},
        {0, ScaleRule::count, 30},
        {10, ScaleRule::count, 40},
        {100000, ScaleRule::count, 100010},
        {0, ScaleRule::difference, 15},
        {12, ScaleRule::difference, 25},
        {100000, ScaleRule::difference, 100005},
    };
    for (const Case& c : cases)
        EXPECT_EQ(topValue(c.largest, c.rule), c.top) << c.largest << " rule " << static_cast<int>(c.rule);
}

TEST(ChartScale, LargestValueComesFromTheValuesEachChartDraws) {
    ChartData data;
    data.values[0] = 20;
    data.values[5] = 90;
    data.values[16] = 500; // beyond the 16 values of most charts
    data.values[31] = 700; // the month's last day
    data.values[366] = 900;
    // Chart 420 reads slots 0 to 15 and so finds 90, not the 500 in slot 16. Chart 410 takes slot
    // 0 as it stands, even though 90 is larger here.
    EXPECT_EQ(largestValue(*chartTraits(420), data), 90);
    EXPECT_EQ(largestValue(*chartTraits(410), data), 20); // ordered largest first: value 0 counts
    EXPECT_EQ(largestValue(*chartTraits(417), data), 700);
    EXPECT_EQ(largestValue(*chartTraits(418), data), 900);

    // Falls count by their magnitude; nothing below 0 raises the scale.
    ChartData negative;
    negative.values[3] = -40;
    EXPECT_EQ(largestValue(*chartTraits(421), negative), 0);
}

TEST(ChartScale, PriceOverviewChartsScaleTheSixteenRowsFromTheTop) {
    ChartData data;
    for (int i = 0; i < 40; ++i)
        data.overviewRows.push_back(
            {static_cast<float>(i), 0, '-', static_cast<float>(100 - i), 1.5F * static_cast<float>(i)});
    // Rows 20 to 35 are in view. Today's price grows with the row, so 35 is the largest; the
    // difference shrinks, so row 20 gives 100 - 20 = 80; the percentage at row 35 is 1.5 * 35 =
    // 52.5.
    data.startRow = 20;
    EXPECT_EQ(largestValue(*chartTraits(400), data), 35);
    EXPECT_EQ(largestValue(*chartTraits(401), data), 80);
    EXPECT_EQ(largestValue(*chartTraits(402), data), 52.5);
}

TEST(ChartSeries, FallsAreNegativeAndDaysFillTheirOwnSlots) {
    ChartData data;
    data.values[0] = 10;
    data.values[1] = 20;
    data.directions[0] = '+';
    data.directions[1] = '-';
    const Series gains = chartSeries(*chartTraits(414), data);
    EXPECT_EQ(gains.count, 16);
    EXPECT_EQ(gains.values[0], 10);
    EXPECT_EQ(gains.values[1], -20);
    // Only the charts with falls read the directions.
    EXPECT_EQ(chartSeries(*chartTraits(410), data).values[1], 20);

    // Day slots count from 1 and the series from 0, so slot 60 lands in entry 59 and slot 366 in
    // entry 365.
    ChartData year;
    year.values[60] = 7;  // 29 February
    year.values[366] = 8; // 31 December
    const Series days = chartSeries(*chartTraits(418), year);
    EXPECT_EQ(days.count, 366);
    EXPECT_EQ(days.values[59], 7);
    EXPECT_EQ(days.values[365], 8);

    ChartData month;
    month.values[31] = 5;
    const Series monthDays = chartSeries(*chartTraits(417), month);
    EXPECT_EQ(monthDays.count, 31);
    EXPECT_EQ(monthDays.values[30], 5);
}

TEST(ChartSeries, OverviewRowsBeyondTheListAreEmpty) {
    ChartData data;
    data.overviewRows = {{10, 8, '+', 2, 25}, {8, 10, '-', 2, 25}, {5, 5, 0, 0, 0}};
    // Starting at row 1 leaves two rows, which fill entries 0 and 1; entry 2 lies past the list
    // and must read as 0.
    data.startRow = 1;
    const Series prices = chartSeries(*chartTraits(400), data);
    EXPECT_EQ(prices.values[0], 8);
    EXPECT_EQ(prices.values[1], 5);
    EXPECT_EQ(prices.values[2], 0);
    const Series percent = chartSeries(*chartTraits(402), data);
    EXPECT_EQ(percent.values[0], -25);
    EXPECT_EQ(percent.values[1], 0);
}

} // namespace
} // namespace charts
