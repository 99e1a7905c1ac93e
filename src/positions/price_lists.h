#pragma once
// The lines of the price entry and the price overview: one line per position for a displayed day.

#include "core/data_dir.h"
#include "core/dates.h"
#include "core/file_status.h"
#include "positions/position_file.h"
#include "positions/price_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace positions {

// A position with its entries of the displayed day and of the trading day before it.
struct DayPriceRow {
    int number = 0; // 1-based place in the position file
    PositionRecord position;
    std::string priceFile;
    std::optional<PriceEntry> day;
    std::optional<PriceEntry> previous;
    bool unreadable = false; // the price file is there but cannot be read
};

// Every position in file order with the first entry of each of the two days in its price file (entries are
// matched by their six date characters, as storing a price matches them). A missing position file gives no
// rows; a missing price file gives no entries. ioError when the position file cannot be read.
core::FileStatus readDayPrices(const core::DataDir& dir, const core::TradingDays& days, std::vector<DayPriceRow>& out);

// The files a readDayPrices that returned `status` could not read: the position file, the price files.
std::vector<std::string> unreadableFiles(core::FileStatus status, const std::vector<DayPriceRow>& rows);

// "5.3.1993": no leading zeros, four-digit year.
std::string dayText(core::CalendarDay day);

// The six integer digits of a stored price with up to `maxUnderscores` leading '0' turned into '_', a point,
// the two decimals, two blanks and the stored sign (nothing for an unset sign).
std::string storedPriceText(const PriceEntry& entry, int maxUnderscores);

// The price as the overview's line shows it, without its fill characters and sign ("123.45", "0.05").
std::string quotedPriceText(const PriceEntry& entry);

// The price entry's line: number, name, the price of the displayed day, hidden record number.
std::string priceEntryLine(const DayPriceRow& row);

// Direction ('+', '-' or 0), absolute difference and percentage of the displayed day against the trading
// day before; all zero unless both prices exist and differ.
struct PriceChange {
    char direction = 0;
    double difference = 0;
    double percent = 0;
    bool compared = false; // both days have a price
};
PriceChange priceChange(const DayPriceRow& row);

// The price overview's line: number, type code, name, dividend, both prices, difference with direction,
// percentage (">9999" above 9999.99), hidden record number. Without two prices to compare, difference and
// percentage stay empty.
std::string overviewLine(const DayPriceRow& row, const PriceChange& change);

// Whether an overview line belongs to a position of type `code`.
bool lineHasType(std::string_view line, std::string_view code);

} // namespace positions
