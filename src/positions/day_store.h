#pragma once
// Storing the prices typed for one day into the positions' price files.

#include "core/data_dir.h"
#include "core/dates.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace positions {

// A price typed for one position.
struct TypedPrice {
    double price = 0;           // 0: nothing typed, nothing stored
    std::array<char, 2> sign{}; // two NUL bytes: no sign chosen
    std::string priceFile;
};

struct [[nodiscard]] DayStoreResult {
    bool dayStorable = true;              // false: the files cannot hold the day; nothing was stored
    std::vector<std::string> failedFiles; // price files that could not be written
    bool ok() const { return dayStorable && failedFiles.empty(); }
};

// Replaces or appends the entry of `day` in the price file of every item with a price, in list order.
DayStoreResult storeDayPrices(const core::DataDir& dir, core::CalendarDay day, std::span<const TypedPrice> items);

} // namespace positions
