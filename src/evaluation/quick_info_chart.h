#pragma once
// What a quick info chart shows: the figures of the sixteen lines from the first visible one on, with the
// positions' names and, for the differences, their directions.

#include "evaluation/quick_info.h"

#include <array>
#include <span>
#include <string>

namespace evaluation {

inline constexpr std::size_t kChartLines = 16;

struct QuickInfoChart {
    std::array<float, kChartLines> values{};
    // '+', '-' or 0xB1 for the two difference kinds; 0 elsewhere and for lines without one.
    std::array<char, kChartLines> directions{};
    std::array<std::string, kChartLines> labels; // the positions' names; empty past the end of the list
};

// Reads the figure at the start of each line's value column (its '_' fill taken as '0'; text that is no
// number, as "> 9999.99", gives 0) for lines `top` to `top` + 15 of `lines`.
QuickInfoChart prepareQuickInfoChart(std::span<const std::string> lines, std::size_t top, QuickInfoKind kind);

} // namespace evaluation
