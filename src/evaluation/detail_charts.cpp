/*
 * Turns the detail list, its rankings and counts, or the calendar prices into chart data. Each
 * fill function clears the chart data first and then writes only the slots it has values for, so
 * one object can be refilled for another view. Prices pass from whole hundredths to float here.
 */
#include "evaluation/detail_charts.h"

// fillCalendarChart uses one index for both arrays, so their sizes must agree.
static_assert(evaluation::kCalendarSlots == charts::kValueCount);

namespace evaluation {
namespace {

void clear(charts::ChartData& data) {
    data.values.fill(0);
    data.directions.fill(0);
    for (std::string& text : data.dayTexts)
        text.clear();
}

float valueOf(std::int32_t hundredths) {
    return static_cast<float>(hundredths / 100.0);
}

} // namespace

void fillRankingChart(const DetailList& list, RankingKind kind, charts::ChartData& data) {
    clear(data);
    const Ranking ranking = rankLines(list, kind);
    for (std::size_t i = 0; i < ranking.count; ++i) {
        const RankedValue& slot = ranking.slots[i];
        data.values[i] = valueOf(slot.hundredths);
        data.dayTexts[i] = detailDate(list.lines[slot.line].date);
        // Prices have no direction; theirs stay 0 from the clearing.
        if (kind != RankingKind::highest && kind != RankingKind::lowest)
            data.directions[i] = directionCharacter(slot.direction);
    }
}

void fillVisibleChart(const DetailList& list, std::size_t top, charts::ChartData& data) {
    clear(data);
    // With 20 lines and a top of 10, ten slots are filled and the other six stay cleared.
    for (std::size_t i = 0; i < kRankedSlots && top + i < list.lines.size(); ++i) {
        const DetailLine& line = list.lines[top + i];
        data.values[i] = valueOf(line.hundredths);
        data.dayTexts[i] = detailDate(line.date);
    }
}

void fillSignChart(const DetailList& list, charts::ChartData& data) {
    clear(data);
    const auto counts = countSigns(list);
    for (std::size_t slot = 0; slot < counts.size(); ++slot)
        data.values[slot] = static_cast<float>(counts[slot]);
}

void fillCalendarChart(const CalendarPrices& prices, charts::ChartData& data) {
    clear(data);
    for (std::size_t slot = 0; slot < kCalendarSlots; ++slot) {
        if (!prices.priced[slot])
            continue;
        data.values[slot] = valueOf(prices.hundredths[slot]);
        data.dayTexts[slot] = detailDate(prices.dates[slot]);
    }
}

} // namespace evaluation
