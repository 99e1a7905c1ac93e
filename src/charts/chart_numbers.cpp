#include "charts/chart_numbers.h"

#include <array>

namespace charts {
namespace {

using enum ChartGroup;
using enum ScaleRule;
using enum CategoryLabels;

// The difference charts of the detail information and the quick info draw their falls below the middle of
// an ordinary frame; their scale is mirrored like that of the price overview's difference charts, so that
// the labels tell the bars' values.
constexpr std::array<ChartTraits, 22> kCharts{{
    {400, priceOverview, 16, false, false, false, false, price, rowNumbers},
    {401, priceOverview, 16, true, true, true, false, difference, rowNumbers},
    {402, priceOverview, 16, true, true, true, false, difference, rowNumbers},
    {410, detail, 16, false, false, false, true, price, counting},
    {411, detail, 16, false, false, false, false, price, counting},
    {412, detail, 16, false, false, false, true, count, counting},
    {413, detail, 16, false, false, false, true, count, counting},
    {414, detail, 16, true, false, true, true, count, counting},
    {415, detail, 16, false, false, false, false, price, counting},
    {416, detail, 16, false, false, false, false, count, signCodes},
    {417, detail, 31, false, false, false, false, price, days},
    {418, detail, 366, false, false, false, false, price, months},
    {420, quickInfo, 16, false, false, false, false, price, counting},
    {421, quickInfo, 16, false, false, false, false, price, counting},
    {422, quickInfo, 16, false, false, false, false, price, counting},
    {423, quickInfo, 16, false, false, false, false, count, counting},
    {424, quickInfo, 16, true, false, true, false, count, counting},
    {425, quickInfo, 16, true, false, true, false, count, counting},
    {426, quickInfo, 16, false, false, false, false, count, counting},
    {427, quickInfo, 16, false, false, false, false, count, counting},
    {428, quickInfo, 16, false, false, false, false, price, counting},
    {429, quickInfo, 16, false, false, false, false, count, counting},
}};

} // namespace

const ChartTraits* chartTraits(int display) {
    for (const ChartTraits& traits : kCharts)
        if (traits.display == display)
            return &traits;
    return nullptr;
}

} // namespace charts
