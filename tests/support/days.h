/*
 * Builds calendar days from plain ints, narrowed to 16 bits, and writes them without leading
 * zeros, like 5.3.1993.
 */
#pragma once

#include "core/dates.h"

#include <ostream>
#include <string>

inline core::CalendarDay day(int d, int m, int y) {
    return {static_cast<std::int16_t>(d), static_cast<std::int16_t>(m), static_cast<std::int16_t>(y)};
}

inline std::string text(core::CalendarDay d) {
    return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}
