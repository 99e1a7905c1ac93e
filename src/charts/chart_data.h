#pragma once
// What a chart draws. The dialog that opens the chart window fills it first: the quick info and the detail
// information the values, directions, labels and day texts; the price overview its rows and top line.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace charts {

inline constexpr std::size_t kValueCount = 367; // a year's days 1 to 366, and index 0
inline constexpr std::size_t kLabelCount = 16;  // the lines a chart shows
inline constexpr std::size_t kDirectionCount = 32;

// One line of the price overview as its charts read it. Differences are magnitudes; the direction says
// whether the price rose ('+') or fell ('-').
struct OverviewRow {
    float price = 0; // of the displayed day, 0 when there is none
    float previousPrice = 0;
    char direction = 0;
    float difference = 0;
    float percent = 0;
};

struct ChartData {
    // 16-value charts use 0 to 15; the month chart the days 1 to 31; the year chart the days 1 to 366.
    std::array<float, kValueCount> values{};
    // '+' or '-' per value of the charts with falls; a '-' draws the value below the zero line.
    std::array<char, kDirectionCount> directions{};
    // The names of the lines shown (quick info, price overview), UTF-8.
    std::array<std::string, kLabelCount> labels;
    // The date of each value, "DD.MM.YY", or empty.
    std::array<std::string, kValueCount> dayTexts;
    // The position of the detail information's charts.
    std::string positionName;
    // Price overview charts: every line of the list, and the line at its top.
    std::vector<OverviewRow> overviewRows;
    int startRow = 0;
};

// The one chart data record of the program.
ChartData& chartData();

} // namespace charts
