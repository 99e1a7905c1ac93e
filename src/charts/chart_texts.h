#pragma once
// The texts a chart writes: its two-line title, the sign codes of the sign statistics, names cut to a
// column's width.

#include "charts/chart_data.h"
#include "charts/chart_numbers.h"
#include "core/dates.h"

#include <string>
#include <string_view>

namespace charts {

struct ChartTitle {
    std::string first;  // large
    std::string second; // smaller, below it
};

ChartTitle chartTitle(const ChartTraits& traits, const ChartData& data, const core::EvaluationPeriod& period);

// The code of slot 0 to 14 of the sign statistics ("b", "e", ..., "PS", "OS", "IK"); empty for slot 15.
std::string_view signCode(int slot);

// The first `count` characters of a UTF-8 text.
std::string_view firstCharacters(std::string_view utf8, std::size_t count);

// The first non-empty day text among the days `first` to `last`; empty when there is none.
std::string_view firstDayText(const ChartData& data, int first, int last);

} // namespace charts
