#pragma once
// Removing old prices of all positions at once.

#include "core/data_dir.h"
#include "core/dates.h"

#include <string>
#include <vector>

namespace positions {

struct PriceDeletion {
    int removed = 0;                      // entries taken out of the files that were rewritten
    std::vector<std::string> failedFiles; // price files left as they were: unreadable, unwritable or too long
};

// Takes out of every position's price file the entries dated on or before `lastDay` (full years on both
// sides); the other entries keep their order. A file that loses every entry stays as an empty file. A file
// with more entries than a loop can see is left alone, since rewriting it would drop the entries beyond.
PriceDeletion deletePricesUpTo(const core::DataDir& dir, core::CalendarDay lastDay);

} // namespace positions
