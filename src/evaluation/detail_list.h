#pragma once
// The detail list of one position: every price entry of its price file that lies in the evaluation period, in
// file order, each with its change against the line before.

#include "core/data_dir.h"
#include "core/file_status.h"
#include "evaluation/position_statistics.h"
#include "evaluation/price_change.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace evaluation {

// The percentage of a change from or to a price of 0, which no list writes out.
inline constexpr double kZeroPricePercent = 100000;

// The change as the detail list shows it: a change from (a fall to) a price of 0 is kZeroPricePercent.
PriceChange detailChange(std::int32_t fromHundredths, std::int32_t toHundredths);

struct DetailLine {
    std::int32_t place = 0;     // 1-based place in the price file, all entries counted
    std::array<char, 6> date{}; // DDMMYY as stored
    std::int32_t hundredths = 0;
    std::array<char, 2> sign{}; // as stored; NUL bytes: none
    bool hasChange = false;     // every line but the first
    PriceChange change;         // against the line before
};

struct DetailList {
    std::vector<DetailLine> lines;

    // Takes the next `entryCount` raw 16-byte entries of the price file; `firstPlace` is the place of the first.
    void add(const char* entries, std::size_t entryCount, std::int32_t firstPlace, const PeriodKeys& period);
};

// The detail list of the price file `fileName`, read in blocks up to the loop limit: ok, notFound without such
// a file, ioError when it cannot be read (`out` is then empty).
core::FileStatus readDetailList(const core::DataDir& dir, std::string_view fileName, const PeriodKeys& period,
                                DetailList& out);

// "DD.MM.YY" (UTF-8), the date as the list and the charts show it.
std::string detailDate(const std::array<char, 6>& date);

// The list line: place, date, "_" and the price with the sign, then from the second line on the difference with
// its direction and the percentage; columns separated by "\t| ".
void appendDetailLineText(std::string& text, const DetailLine& line);

// The two characters in front of the separator behind the price column: the sign, right-aligned in two blanks.
std::array<char, 2> shownSign(const DetailLine& line);

} // namespace evaluation
