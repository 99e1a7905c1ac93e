/*
 * Maps dates to single integers, so that the period test is two comparisons.
 */
#include "core/period.h"

#include "core/century.h"

namespace core {

std::int32_t periodKey(int day, int month, int year) {
    return year * 365 + month * 30 + day;
}

int isInPeriod(int day, int month, int yy, const core::EvaluationPeriod& period) {
    // The stored two-digit year is widened first, because the period's ends carry full years.
    const std::int32_t key = periodKey(day, month, core::fullYear(yy));
    const auto& from = period.from;
    const auto& to = period.to;
    return periodKey(from.day, from.month, from.year) <= key && key <= periodKey(to.day, to.month, to.year) ? 0 : -1;
}

} // namespace core
