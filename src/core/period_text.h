#pragma once
// The evaluation period as the evaluation headers and chart titles show it.

#include "core/dates.h"

#include <string>

namespace core {

// "Zeitraum:  01.01.1980 -  31.12.1999": numbers below 10 with a leading zero, full years.
std::string periodText(const EvaluationPeriod& period);

} // namespace core
