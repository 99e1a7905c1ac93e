#include "evaluation/position_statistics.h"

#include "core/century.h"
#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/file_status.h"
#include "core/period.h"
#include "positions/entry_parsing.h"
#include "positions/price_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace evaluation {
namespace {

using positions::dateOrder;
using positions::kParsedChunk;
using positions::ParsedEntries;
using positions::parseEntries;

static_assert(std::endian::native == std::endian::little);

// What one entry contributes, before the period and the zero price decide whether it counts.
struct ParsedEntry {
    std::int32_t periodKey = 0;
    std::int64_t order = 0; // full year, month, day: compares as the calendar does
    std::int32_t hundredths = 0;
    bool zeroPrice = false;
};

std::uint64_t load64(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

constexpr std::uint64_t kDateBytes = 0x0000'FFFF'FFFF'FFFF;

// A two-character field read as the C library reads a number: blanks, a sign, then digits up to the first
// other character; 0 when there are none.
std::int32_t fieldNumber(const char* field) {
    std::size_t i = 0;
    const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < 2 && isBlank(field[i]))
        ++i;
    bool negative = false;
    if (i < 2 && (field[i] == '+' || field[i] == '-'))
        negative = field[i++] == '-';
    std::int32_t value = 0;
    for (; i < 2 && field[i] >= '0' && field[i] <= '9'; ++i)
        value = value * 10 + (field[i] - '0');
    return negative ? -value : value;
}

// Entries with other characters (a damaged or foreign file): each field as the C library reads numbers.
[[gnu::noinline]] ParsedEntry parseOther(const char* entry) {
    ParsedEntry out;
    const std::int32_t day = fieldNumber(entry);
    const std::int32_t month = fieldNumber(entry + 2);
    const std::int32_t year = core::fullYear(fieldNumber(entry + 4));
    out.periodKey = core::periodKey(day, month, year);
    out.order = dateOrder(year, month, day);
    const positions::PriceEntry decoded = positions::decodePriceEntry(
        std::span<const char, positions::kPriceEntrySize>(entry, positions::kPriceEntrySize));
    out.hundredths = static_cast<std::int32_t>(std::llround(positions::priceOf(decoded) * 100));
    out.zeroPrice = std::memcmp(entry + 6, "00000000", 8) == 0;
    return out;
}

// A dated price while a block is read: the date as the word of its six characters, so that taking a new one
// is two register moves.
struct RunningPrice {
    std::int32_t hundredths;
    std::uint64_t date;
    bool seen;

    explicit RunningPrice(const DatedPrice& price) : hundredths(price.hundredths), date(0), seen(price.seen) {
        std::memcpy(&date, price.date.data(), price.date.size());
    }
    void take(std::int32_t value, std::uint64_t entryDate) {
        hundredths = value;
        date = entryDate;
        seen = true;
    }
    void store(DatedPrice& price) const {
        price.hundredths = hundredths;
        std::memcpy(price.date.data(), &date, price.date.size());
        price.seen = seen;
    }
};

} // namespace

PeriodKeys periodKeys(const core::EvaluationPeriod& period) {
    return {core::periodKey(period.from.day, period.from.month, period.from.year),
            core::periodKey(period.to.day, period.to.month, period.to.year)};
}

std::string dateText(const DatedPrice& price) {
    if (!price.seen)
        return "00000000";
    const auto& d = price.date;
    return core::toUtf8(std::string{d[0], d[1], '.', d[2], d[3], '.', d[4], d[5]});
}

namespace {

// The figures while a block is read, in locals: stores through `this` could alias the entries' bytes and would
// be reloaded after every entry.
struct Running {
    std::int32_t count, rises, falls, unchanged, previous;
    std::int64_t sum, firstOrder, lastOrder;
    RunningPrice highest, lowest, first, last;

    void take(std::int32_t v, std::int64_t order, const char* entry) {
        ++count;
        // the first counted entry is compared with nothing; no branch, since rises and falls alternate at random
        const std::int32_t compared = previous != 0;
        rises += compared & (previous < v);
        falls += compared & (previous > v);
        unchanged += compared & (previous == v);
        previous = v;
        sum += v;
        const std::uint64_t date = load64(entry) & kDateBytes;
        if (v > highest.hundredths)
            highest.take(v, date);
        if (lowest.hundredths == 0 || v < lowest.hundredths)
            lowest.take(v, date);
        if (order < firstOrder) {
            firstOrder = order;
            first.take(v, date);
        }
        if (order > lastOrder) {
            lastOrder = order;
            last.take(v, date);
        }
    }

    // Every entry of the chunk counts: the same figures in loops over the parsed numbers, and the dated
    // prices taken from the first entry that reached the chunk's extreme.
    void takeAll(const ParsedEntries& chunk, std::size_t n, const char* entries) {
        const std::int32_t* v = chunk.hundredths;
        take(v[0], chunk.order[0], entries);
        std::int32_t up = 0, down = 0, same = 0;
        std::int64_t total = 0;
        std::int32_t high = v[0], low = v[0];
        for (std::size_t i = 1; i < n; ++i) {
            up += v[i - 1] < v[i];
            down += v[i - 1] > v[i];
            same += v[i - 1] == v[i];
            total += v[i];
            high = std::max(high, v[i]);
            low = std::min(low, v[i]);
        }
        std::int64_t earliest = chunk.order[0], latest = chunk.order[0];
        for (std::size_t i = 1; i < n; ++i) {
            earliest = std::min(earliest, chunk.order[i]);
            latest = std::max(latest, chunk.order[i]);
        }
        count += static_cast<std::int32_t>(n - 1);
        rises += up;
        falls += down;
        unchanged += same;
        sum += total;
        previous = v[n - 1];
        const auto dateOf = [&](std::size_t i) {
            return load64(entries + i * positions::kPriceEntrySize) & kDateBytes;
        };
        const auto firstWith = [&](auto value, const auto* values) {
            return static_cast<std::size_t>(std::find(values, values + n, value) - values);
        };
        if (high > highest.hundredths)
            highest.take(high, dateOf(firstWith(high, v)));
        if (low < lowest.hundredths) {
            lowest.take(low, dateOf(firstWith(low, v)));
        }
        if (earliest < firstOrder) {
            const std::size_t i = firstWith(earliest, chunk.order);
            firstOrder = earliest;
            first.take(v[i], dateOf(i));
        }
        if (latest > lastOrder) {
            const std::size_t i = firstWith(latest, chunk.order);
            lastOrder = latest;
            last.take(v[i], dateOf(i));
        }
    }
};

bool allCounted(const ParsedEntries& chunk, std::size_t n, const PeriodKeys& period) {
    std::int32_t outside = 0;
    for (std::size_t i = 0; i < n; ++i)
        outside |= (chunk.periodKey[i] < period.from) | (chunk.periodKey[i] > period.to) | (chunk.hundredths[i] == 0);
    return chunk.other == 0 && outside == 0;
}

} // namespace

void PositionStatistics::add(const char* entries, std::size_t entryCount, const PeriodKeys& period) {
    Running r{count,
              rises,
              falls,
              unchanged,
              previous_,
              sum,
              firstOrder_,
              lastOrder_,
              RunningPrice(highest),
              RunningPrice(lowest),
              RunningPrice(first),
              RunningPrice(last)};
    ParsedEntries chunk;
    for (std::size_t start = 0; start < entryCount; start += kParsedChunk) {
        const std::size_t n = std::min(kParsedChunk, entryCount - start);
        const char* chunkEntries = entries + start * positions::kPriceEntrySize;
        parseEntries(chunkEntries, n, chunk);
        if (allCounted(chunk, n, period)) {
            r.takeAll(chunk, n, chunkEntries);
            continue;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const char* entry = chunkEntries + i * positions::kPriceEntrySize;
            if ((chunk.other >> i & 1) != 0) {
                const ParsedEntry parsed = parseOther(entry);
                if (parsed.periodKey >= period.from && parsed.periodKey <= period.to && !parsed.zeroPrice)
                    r.take(parsed.hundredths, parsed.order, entry);
            } else if (chunk.periodKey[i] >= period.from && chunk.periodKey[i] <= period.to &&
                       chunk.hundredths[i] != 0) {
                r.take(chunk.hundredths[i], chunk.order[i], entry);
            }
        }
    }
    count = r.count;
    rises = r.rises;
    falls = r.falls;
    unchanged = r.unchanged;
    sum = r.sum;
    previous_ = r.previous;
    firstOrder_ = r.firstOrder;
    lastOrder_ = r.lastOrder;
    r.highest.store(highest);
    r.lowest.store(lowest);
    r.first.store(first);
    r.last.store(last);
}

double PositionStatistics::mean() const {
    return count == 0 ? 0.0 : static_cast<double>(sum) / 100.0 / count;
}

core::FileStatus readPositionStatistics(const core::DataDir& dir, std::string_view fileName, const PeriodKeys& period,
                                        PositionStatistics& out) {
    const auto path = dir.find(fileName);
    if (!path)
        return core::FileStatus::notFound;
    PositionStatistics statistics;
    const core::FileStatus status = core::readRecordBlocks(*path, positions::kPriceEntrySize, core::kMaxLoopRecords,
                                                           [&](const char* block, std::size_t count) {
                                                               statistics.add(block, count, period);
                                                               return true;
                                                           });
    if (status == core::FileStatus::ok)
        out = statistics;
    return status;
}

} // namespace evaluation
