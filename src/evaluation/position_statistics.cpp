#include "evaluation/position_statistics.h"

#include "core/century.h"
#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/file_status.h"
#include "core/period.h"
#include "positions/entry_parsing.h"
#include "positions/entry_runs.h"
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

using positions::EntryRun;

// The least and the greatest period key of the dates a plain run's earliest and latest date keys enclose: any
// day up to kPlainDayLimit and month up to kPlainMonthLimit may lie between them, and such a date's key need not
// follow the calendar, so the dates where keys turn back are taken too.
PeriodKeys enclosedKeys(std::int32_t earliest, std::int32_t latest) {
    using positions::dateKey;
    const std::int32_t year = positions::yearOfDateKey(earliest);
    const std::int32_t month = positions::monthOfDateKey(earliest);
    const std::int32_t century = core::fullYear(year) - year;
    const auto keyOf = [century](std::int32_t y, std::int32_t m, std::int32_t d) {
        return core::periodKey(d, m, century + y);
    };
    const auto fromKey = [&keyOf](std::int32_t key) {
        return keyOf(positions::yearOfDateKey(key), positions::monthOfDateKey(key), positions::dayOfDateKey(key));
    };
    PeriodKeys keys{fromKey(earliest), fromKey(latest)};
    // day 0 of a later month, day 0 of month 0 of the next year
    if (month < positions::kPlainMonthLimit && dateKey(year, month + 1, 0) <= latest)
        keys.from = std::min(keys.from, keyOf(year, month + 1, 0));
    if (dateKey(year + 1, 0, 0) <= latest)
        keys.from = std::min(keys.from, keyOf(year + 1, 0, 0));
    // the last days of an earlier month, of the last month of the year before
    const std::int32_t lastYear = positions::yearOfDateKey(latest);
    const std::int32_t lastMonth = positions::monthOfDateKey(latest);
    const std::int32_t lastDay = positions::kPlainDayLimit;
    if (lastMonth > 0 && dateKey(lastYear, lastMonth - 1, lastDay) >= earliest)
        keys.to = std::max(keys.to, keyOf(lastYear, lastMonth - 1, lastDay));
    if (dateKey(lastYear - 1, positions::kPlainMonthLimit, lastDay) >= earliest)
        keys.to = std::max(keys.to, keyOf(lastYear - 1, positions::kPlainMonthLimit, lastDay));
    return keys;
}

std::int32_t hundredthsOf(const char* entry) {
    return positions::hundredthsOfPriceKey(positions::priceKeyOf(entry));
}

// The figures while a block is read, in locals: stores through `this` could alias the entries' bytes and would
// be reloaded after every entry.
struct Running {
    std::int32_t count, rises, falls, unchanged, previous;
    std::int64_t sum, firstOrder, lastOrder;
    RunningPrice highest, lowest, first, last;

    // The change from the counted entry before; the first counted entry is compared with nothing. No branch,
    // since rises and falls alternate at random.
    void compareWithPrevious(std::int32_t v) {
        const std::int32_t compared = previous != 0;
        rises += compared & (previous < v);
        falls += compared & (previous > v);
        unchanged += compared & (previous == v);
    }

    void take(std::int32_t v, std::int64_t order, const char* entry) {
        ++count;
        compareWithPrevious(v);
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

    // Entries one by one: those of a damaged or foreign file, zero prices, the edges of the period.
    void takeEach(const char* entries, std::size_t entryCount, const PeriodKeys& period) {
        ParsedEntries chunk;
        for (std::size_t start = 0; start < entryCount; start += kParsedChunk) {
            const std::size_t n = std::min(kParsedChunk, entryCount - start);
            const char* chunkEntries = entries + start * positions::kPriceEntrySize;
            parseEntries(chunkEntries, n, chunk);
            for (std::size_t i = 0; i < n; ++i) {
                const char* entry = chunkEntries + i * positions::kPriceEntrySize;
                if ((chunk.other >> i & 1) != 0) {
                    const ParsedEntry parsed = parseOther(entry);
                    if (parsed.periodKey >= period.from && parsed.periodKey <= period.to && !parsed.zeroPrice)
                        take(parsed.hundredths, parsed.order, entry);
                } else if (chunk.periodKey[i] >= period.from && chunk.periodKey[i] <= period.to &&
                           chunk.hundredths[i] != 0) {
                    take(chunk.hundredths[i], chunk.order[i], entry);
                }
            }
        }
    }

    // A plain run's figures when it lies wholly in the period or wholly outside it and has no zero price; false
    // when its entries must be read one by one.
    bool takeRun(const EntryRun& run, const char* entries, std::size_t n, const PeriodKeys& period) {
        if (!run.plain || !positions::oneCentury(run.earliest, run.latest))
            return false;
        const PeriodKeys keys = enclosedKeys(run.earliest, run.latest);
        if (keys.to < period.from || keys.from > period.to)
            return true; // none counts
        if (keys.from < period.from || keys.to > period.to || run.lowestPrice == 0)
            return false;
        takeAll(run, entries, n);
        return true;
    }

    // Every entry of the run counts.
    void takeAll(const EntryRun& run, const char* entries, std::size_t n) {
        const char* const lastEntry = entries + (n - 1) * positions::kPriceEntrySize;
        compareWithPrevious(hundredthsOf(entries));
        const auto within = static_cast<std::int32_t>(n - 1);
        rises += run.rises;
        falls += run.falls;
        unchanged += within - run.rises - run.falls;
        count += static_cast<std::int32_t>(n);
        sum += run.sum;
        previous = hundredthsOf(lastEntry);
        const auto dateOf = [](const char* entry) { return load64(entry) & kDateBytes; };
        const auto firstWith = [&](positions::RunExtreme extreme) {
            return positions::firstEntryWith(run, extreme, entries, n);
        };
        const std::int32_t high = positions::hundredthsOfPriceKey(run.highestPrice);
        if (high > highest.hundredths)
            highest.take(high, dateOf(firstWith(positions::RunExtreme::highestPrice)));
        const std::int32_t low = positions::hundredthsOfPriceKey(run.lowestPrice);
        if (lowest.hundredths == 0 || low < lowest.hundredths)
            lowest.take(low, dateOf(firstWith(positions::RunExtreme::lowestPrice)));
        // in date order, as usual, the first entry has the earliest date and the last the latest
        const bool ascending = run.laterDates == within;
        const std::int64_t earliest = positions::dateOrderOfKey(run.earliest);
        if (earliest < firstOrder) {
            const char* entry = ascending ? entries : firstWith(positions::RunExtreme::earliest);
            firstOrder = earliest;
            first.take(hundredthsOf(entry), dateOf(entry));
        }
        const std::int64_t latest = positions::dateOrderOfKey(run.latest);
        if (latest > lastOrder) {
            const char* entry = ascending ? lastEntry : firstWith(positions::RunExtreme::latest);
            lastOrder = latest;
            last.take(hundredthsOf(entry), dateOf(entry));
        }
    }
};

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
    positions::readInRuns(
        entries, entryCount,
        [&](const EntryRun& run, const char* runEntries, std::size_t n) {
            return r.takeRun(run, runEntries, n, period);
        },
        [&](const char* some, std::size_t n) { r.takeEach(some, n, period); });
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
    const core::FileStatus status = core::readRecordBlocks(*path, positions::kPriceEntrySize, positions::kEveryEntry,
                                                           [&](const char* block, std::size_t count) {
                                                               statistics.add(block, count, period);
                                                               return true;
                                                           });
    if (status == core::FileStatus::ok)
        out = statistics;
    return status;
}

} // namespace evaluation
