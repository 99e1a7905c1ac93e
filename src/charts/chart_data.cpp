/*
 * Hands out one static record, created on the first call.
 */
#include "charts/chart_data.h"

namespace charts {

ChartData& chartData() {
    static ChartData data;
    return data;
}

} // namespace charts
