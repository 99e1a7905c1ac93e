#pragma once

#include "core/dates.h"

#include <cstdint>

namespace core {

// year * 365 + month * 30 + day with the full year. The 31st of a month and the 1st of the next share a key.
std::int32_t periodKey(int day, int month, int year);

// 0 when a price entry's date (two-digit year as stored) lies in the period, both ends included; else -1.
int isInPeriod(int day, int month, int yy, const core::EvaluationPeriod& period);

} // namespace core
