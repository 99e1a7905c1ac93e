#pragma once
// The figures of one position's prices within the evaluation period, gathered in one pass over its price
// file: counts of entries, rises, falls and unchanged prices, highest, lowest, first and last price with
// their dates, and the sum for the mean.

#include "core/data_dir.h"
#include "core/dates.h"
#include "core/file_status.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace evaluation {

// The evaluation period as the two period keys an entry's key must lie between, both included.
struct PeriodKeys {
    std::int32_t from = 0;
    std::int32_t to = 0;
};
PeriodKeys periodKeys(const core::EvaluationPeriod& period);

// A price in hundredths with the six date characters of the entry it came from, as stored.
struct DatedPrice {
    std::int32_t hundredths = 0;
    std::array<char, 6> date{};
    bool seen = false;

    double value() const { return hundredths / 100.0; }
};

// "dd.mm.yy" with the stored two-digit year; "00000000" before any entry was seen.
std::string dateText(const DatedPrice& price);

struct PositionStatistics {
    // Counted entries: in the period, price not "00000000". Rises, falls and unchanged prices compare each
    // counted entry with the one counted before it, in file order.
    std::int32_t count = 0;
    std::int32_t rises = 0;
    std::int32_t falls = 0;
    std::int32_t unchanged = 0;
    std::int64_t sum = 0; // hundredths
    // The first entry in file order that reached the highest (lowest) price.
    DatedPrice highest;
    DatedPrice lowest;
    // The entries with the earliest and the latest date (full years); among equal dates the first in file order.
    DatedPrice first;
    DatedPrice last;

    // Takes the next `entryCount` raw 16-byte price entries of the file, in file order.
    void add(const char* entries, std::size_t entryCount, const PeriodKeys& period);

    // The mean of the counted prices; 0 without any.
    double mean() const;

private:
    std::int32_t previous_ = 0;
    std::int64_t firstOrder_ = std::numeric_limits<std::int64_t>::max();
    std::int64_t lastOrder_ = std::numeric_limits<std::int64_t>::min();
};

// The figures of the price file `fileName`, read in blocks up to the loop limit: ok, notFound when there is
// no such file, ioError when it is there but cannot be read.
core::FileStatus readPositionStatistics(const core::DataDir& dir, std::string_view fileName, const PeriodKeys& period,
                                        PositionStatistics& out);

} // namespace evaluation
