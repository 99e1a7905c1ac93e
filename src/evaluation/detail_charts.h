#pragma once
// The chart data of the nine chart views of the detail information (chart display numbers 410 to 418). Each
// fills the values, day texts and directions its chart reads and clears all others.

#include "charts/chart_data.h"
#include "evaluation/calendar_prices.h"
#include "evaluation/detail_views.h"

#include <cstddef>

namespace evaluation {

// 410 to 414: the sixteen values of the ranking with their dates, and for the changes their directions.
void fillRankingChart(const DetailList& list, RankingKind kind, charts::ChartData& data);

// 415: the prices and dates of the sixteen lines from line `top` on (fewer at the end of the list).
void fillVisibleChart(const DetailList& list, std::size_t top, charts::ChartData& data);

// 416: the number of prices per sign, in the slots of countSigns.
void fillSignChart(const DetailList& list, charts::ChartData& data);

// 417 and 418: the prices of a month or a year by day, with their dates.
void fillCalendarChart(const CalendarPrices& prices, charts::ChartData& data);

} // namespace evaluation
