#include "evaluation/position_statistics.h"

#include "core/century.h"
#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/file_status.h"
#include "core/period.h"
#include "positions/price_file.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace evaluation {
namespace {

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

std::int64_t dateOrder(std::int32_t year, std::int32_t month, std::int32_t day) {
    return (static_cast<std::int64_t>(year) << 32) + (static_cast<std::int64_t>(month) << 16) + day;
}

constexpr std::uint64_t kDateBytes = 0x0000'FFFF'FFFF'FFFF;

// Entries whose date and price characters are all digits, as the program writes them, are read as whole
// words without a branch per character. False for any other entry.
inline bool parseDigits(const char* entry, ParsedEntry& out) {
    const std::uint64_t date = (load64(entry) & kDateBytes) - 0x0000'3030'3030'3030;
    const std::uint64_t price = load64(entry + 6) - 0x3030'3030'3030'3030;
    // a byte below '0' borrows into its high bit, one above '9' carries into it once 0x76 is added
    const std::uint64_t notDigits = ((date | (date + 0x0000'7676'7676'7676)) & 0x0000'8080'8080'8080) |
                                    ((price | (price + 0x7676'7676'7676'7676)) & 0x8080'8080'8080'8080);
    if (notDigits != 0)
        return false;
    // day, month and year in the low bytes of three 16-bit slots
    const std::uint64_t fields = (date * 10 + (date >> 8)) & 0x0000'00FF'00FF'00FF;
    const auto day = static_cast<std::int32_t>(fields & 0xFF);
    const auto month = static_cast<std::int32_t>((fields >> 16) & 0xFF);
    const auto yy = static_cast<std::int32_t>(fields >> 32);
    const std::int32_t year = core::fullYear(yy);
    out.periodKey = core::periodKey(day, month, year);
    out.order = static_cast<std::int64_t>(fields) + (static_cast<std::int64_t>(year - yy) << 32);
    // eight digits, most significant first: pairs, then the four pairs weighted in two multiplications
    const std::uint64_t pairs = price * 10 + (price >> 8);
    const std::uint64_t value = (((pairs & 0x0000'00FF'0000'00FF) * (100 + (1'000'000ULL << 32))) +
                                 (((pairs >> 16) & 0x0000'00FF'0000'00FF) * (1 + (10'000ULL << 32)))) >>
                                32;
    out.hundredths = static_cast<std::int32_t>(value);
    out.zeroPrice = price == 0;
    return true;
}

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

void PositionStatistics::add(const char* entries, std::size_t entryCount, const PeriodKeys& period) {
    // The running figures live in locals while the block is read: stores through `this` could alias the
    // entries' bytes and would be reloaded after every entry.
    std::int32_t counted = count;
    std::int32_t up = rises;
    std::int32_t down = falls;
    std::int32_t same = unchanged;
    std::int64_t total = sum;
    std::int32_t previous = previous_;
    std::int64_t firstOrder = firstOrder_;
    std::int64_t lastOrder = lastOrder_;
    RunningPrice high(highest);
    RunningPrice low(lowest);
    RunningPrice earliest(first);
    RunningPrice latest(last);
    for (std::size_t i = 0; i < entryCount; ++i) {
        const char* entry = entries + i * positions::kPriceEntrySize;
        ParsedEntry parsed;
        if (!parseDigits(entry, parsed))
            parsed = parseOther(entry);
        if (parsed.periodKey < period.from || parsed.periodKey > period.to || parsed.zeroPrice)
            continue;
        const std::int32_t v = parsed.hundredths;
        ++counted;
        // the first counted entry is compared with nothing; no branch, since rises and falls alternate at random
        const std::int32_t compared = previous != 0;
        up += compared & (previous < v);
        down += compared & (previous > v);
        same += compared & (previous == v);
        previous = v;
        total += v;
        const std::uint64_t date = load64(entry) & kDateBytes;
        if (v > high.hundredths)
            high.take(v, date);
        if (low.hundredths == 0 || v < low.hundredths)
            low.take(v, date);
        if (parsed.order < firstOrder) {
            firstOrder = parsed.order;
            earliest.take(v, date);
        }
        if (parsed.order > lastOrder) {
            lastOrder = parsed.order;
            latest.take(v, date);
        }
    }
    count = counted;
    rises = up;
    falls = down;
    unchanged = same;
    sum = total;
    previous_ = previous;
    firstOrder_ = firstOrder;
    lastOrder_ = lastOrder;
    high.store(highest);
    low.store(lowest);
    earliest.store(first);
    latest.store(last);
}

double PositionStatistics::mean() const {
    return count == 0 ? 0.0 : static_cast<double>(sum) / 100.0 / count;
}

std::optional<PositionStatistics> readPositionStatistics(const core::DataDir& dir, std::string_view fileName,
                                                         const PeriodKeys& period) {
    const auto path = dir.find(fileName);
    if (!path)
        return std::nullopt;
    PositionStatistics statistics;
    const core::FileStatus status = core::readRecordBlocks(*path, positions::kPriceEntrySize, core::kMaxLoopRecords,
                                                           [&](const char* block, std::size_t count) {
                                                               statistics.add(block, count, period);
                                                               return true;
                                                           });
    if (status != core::FileStatus::ok)
        return std::nullopt;
    return statistics;
}

} // namespace evaluation
