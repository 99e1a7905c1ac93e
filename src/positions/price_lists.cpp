/*
 * Pairs each position with its prices of the displayed day and of the trading day before, and
 * formats these rows as list lines. readDayPrices loads the positions and searches their price
 * files in parallel; priceChange compares the two prices found, and overviewLine puts that result
 * into text. The order of the columns is a contract: the overview printout picks them out of the
 * finished line by index, and lineHasType relies on the type code being the second column.
 */
#include "positions/price_lists.h"

#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/fixed_text.h"
#include "core/list_line.h"
#include "core/parallel.h"
#include "positions/day_entries.h"
#include "positions/entry_runs.h"
#include "positions/number_format.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace positions {
namespace {

constexpr std::size_t kListNameLength = 15;
constexpr std::size_t kListDividendLength = 10;
// The same text that a stored price of zero gives with five underscores, but without a sign.
constexpr std::string_view kNoPrice = "_____0.00";
constexpr std::string_view kNoDifference = "____0.00";
constexpr double kLargestPercent = 9999.99;

using DateKey = std::optional<std::array<char, 6>>;

// A day without a key matches no entry.
bool matches(const char* entry, const DateKey& key) {
    return key && std::memcmp(entry, key->data(), key->size()) == 0;
}

PriceEntry entryAt(const char* bytes) {
    return decodePriceEntry(std::span<const char, kPriceEntrySize>(bytes, kPriceEntrySize));
}

// The date key of an entry run for a date's six characters.
std::int32_t runKeyOf(const std::array<char, 6>& key) {
    // Takes the digit pairs from back to front: "050393" becomes dateKey(93, 3, 5), a key that can
    // be compared with the bounds of a run.
    const auto two = [&](std::size_t at) { return (key[at] - '0') * 10 + (key[at + 1] - '0'); };
    return dateKey(two(4), two(2), two(0));
}

// Whether a plain run may hold an entry of the date: its dates lie between the run's earliest and latest.
bool mayHold(const EntryRun& run, const DateKey& key) {
    if (!key)
        return false;
    const std::int32_t wanted = runKeyOf(*key);
    return wanted >= run.earliest && wanted <= run.latest;
}

// Reads the price file until the first entry of each day has been seen. Runs of entries whose dates cannot be
// either day's are passed over whole; the others are compared entry by entry.
void findDayEntries(const core::DataDir& dir, DayPriceRow& row, const DateKey& day, const DateKey& previous) {
    const auto path = dir.find(row.priceFile);
    if (!path) {
        return;
    }
    // A day without a key counts as found, so it does not keep the search going.
    const auto done = [&] { return (row.day || !day) && (row.previous || !previous); };
    const auto takeRun = [&](const EntryRun& run, const char*, std::size_t) {
        // True passes the run over, false has takeEach compare its entries. Runs that are not
        // plain are compared because their bounds cannot rule a date out; a day already found no
        // longer holds a run back.
        return done() || (run.plain && !(!row.day && mayHold(run, day)) && !(!row.previous && mayHold(run, previous)));
    };
    const auto takeEach = [&](const char* entries, std::size_t count) {
        for (std::size_t i = 0; i < count && !done(); ++i) {
            const char* entry = entries + i * kPriceEntrySize;
            // The first entry of a day wins; later ones with the same date are ignored.
            if (!row.day && matches(entry, day)) {
                row.day = entryAt(entry);
            } else if (!row.previous && matches(entry, previous)) {
                row.previous = entryAt(entry);
            }
        }
    };
    const core::FileStatus read = core::readRecordBlocks(*path, kPriceEntrySize, kEveryEntry,
                                                         [&](const char* block, std::size_t count) {
                                                             readInRuns(block, count, takeRun, takeEach);
                                                             // Ends the reading of the file as soon as nothing is
                                                             // left to find.
                                                             return !done();
                                                         });
    row.unreadable = read == core::FileStatus::ioError;
}

// Prices in hundredths, read from the eight digits of the price field.
long hundredths(const PriceEntry& entry) {
    // Rounded, not truncated: 1.15 * 100.0 is slightly below 115 in a double and would otherwise
    // become 114.
    return std::lround(priceOf(entry) * 100.0);
}

std::string leadingUtf8(std::span<const char> field, std::size_t maxBytes) {
    // Cut while the field is still in its stored bytes, so that no multi-byte UTF-8 character can
    // be split.
    return core::fieldUtf8(field.first(std::min(maxBytes, field.size())));
}

std::string priceColumn(const std::optional<PriceEntry>& entry, int maxUnderscores) {
    return entry ? storedPriceText(*entry, maxUnderscores) : std::string(kNoPrice);
}

} // namespace

core::FileStatus readDayPrices(const core::DataDir& dir, const core::TradingDays& days, std::vector<DayPriceRow>& out) {
    out.clear();
    std::vector<PositionRecord> records;
    const core::FileStatus status = readPositions(dir, records);
    // No position file is a valid empty state: out was cleared above and the caller gets ok.
    if (status == core::FileStatus::notFound) {
        return core::FileStatus::ok;
    }
    if (status != core::FileStatus::ok) {
        return status;
    }
    const DateKey day = entryDateKey(days.displayedDay);
    const DateKey previous = entryDateKey(days.previousTradingDay);
    // Sized before the parallel loop, so that the rows stay where they are and each task fills
    // only its own.
    out.resize(records.size());
    // The price files are read side by side, as the quick info reads them.
    core::forEachIndexInParallel(records.size(), [&](std::size_t i) {
        DayPriceRow& row = out[i];
        row.number = static_cast<int>(i) + 1;
        row.position = records[i];
        row.priceFile = priceFileName(records[i]);
        findDayEntries(dir, row, day, previous);
    });
    return core::FileStatus::ok;
}

std::vector<std::string> unreadableFiles(core::FileStatus status, const std::vector<DayPriceRow>& rows) {
    std::vector<std::string> names;
    // In this case readDayPrices has left the rows empty, so the position file is the only name.
    if (status == core::FileStatus::ioError) {
        names.emplace_back(kPositionFileName);
    }
    for (const DayPriceRow& row : rows) {
        if (row.unreadable) {
            names.push_back(row.priceFile);
        }
    }
    return names;
}

std::string dayText(core::CalendarDay day) {
    return std::to_string(day.day) + "." + std::to_string(day.month) + "." + std::to_string(day.year);
}

std::string storedPriceText(const PriceEntry& entry, int maxUnderscores) {
    std::string text(entry.price.begin(), entry.price.begin() + 6);
    // Stops at the first digit other than '0'. "00012345" becomes "___123.45"; a price of zero
    // becomes "_____0.00" with a limit of five, but "______.00" with six.
    for (int i = 0; i < maxUnderscores && i < 6 && text[static_cast<std::size_t>(i)] == '0'; ++i) {
        text[static_cast<std::size_t>(i)] = '_';
    }
    text += '.';
    text.append(entry.price.begin() + 6, entry.price.end());
    text += "  ";
    text += core::fieldUtf8(entry.sign);
    return text;
}

std::string quotedPriceText(const PriceEntry& entry) {
    // Nine characters are the six integer digits, the point and two decimals, which drops the
    // blanks and the sign. The limit of five keeps a zero before the point, so 0.05 does not
    // become ".05".
    std::string text = storedPriceText(entry, 5).substr(0, 9);
    std::erase(text, '_');
    return text;
}

std::string priceEntryLine(const DayPriceRow& row) {
    std::string line = std::to_string(row.number);
    line += core::kColumnSeparator;
    line += leadingUtf8(row.position.name, kListNameLength);
    line += core::kColumnSeparator;
    line += priceColumn(row.day, 5);
    core::appendRecordNumber(line, row.number);
    return line;
}

PriceChange priceChange(const DayPriceRow& row) {
    if (!row.day || !row.previous) {
        return {};
    }
    const long now = hundredths(*row.day);
    const long before = hundredths(*row.previous);
    if (now == before) {
        // Direction 0 with compared set means equal prices; without it, a price is missing.
        return {.compared = true};
    }
    const double high = static_cast<double>(std::max(now, before));
    const double low = static_cast<double>(std::min(now, before));
    // A stored price of 0.00 rises beyond every percentage.
    const double percent = low > 0 ? 100.0 * high / low - 100.0 : std::numeric_limits<double>::infinity();
    return {now > before ? '+' : '-', static_cast<double>(std::labs(now - before)) / 100.0, percent, true};
}

std::string overviewLine(const DayPriceRow& row, const PriceChange& change) {
    std::string line = std::to_string(row.number);
    line += core::kColumnSeparator;
    line += leadingUtf8(row.position.type, 3);
    line += core::kColumnSeparator;
    line += leadingUtf8(row.position.name, kListNameLength);
    line += core::kColumnSeparator;
    line += leadingUtf8(row.position.dividend, kListDividendLength);
    line += core::kColumnSeparator;
    line += priceColumn(row.day, 5);
    line += core::kColumnSeparator;
    line += priceColumn(row.previous, 6);
    line += core::kColumnSeparator;
    if (!change.compared) {
        // Each of the three cases writes the tab, so the percentage follows it in the same place
        // and the printout can cut the difference off there.
        line += "\t ";
    } else if (change.direction == 0) {
        line += kNoDifference;
        line += "\t 0.00";
    } else {
        formatPrice(change.difference, line, Padding::underscores);
        line += change.direction == '+' ? " +" : " -";
        line += "\t ";
        // Also catches the infinite percentage of a rise from 0.00, which therefore does not reach
        // formatPrice. Exactly 9999.99 is still written as a number.
        if (change.percent > kLargestPercent) {
            line += ">9999";
        } else {
            formatPrice(change.percent, line, Padding::none);
        }
    }
    core::appendRecordNumber(line, row.number);
    return line;
}

bool lineHasType(std::string_view line, std::string_view code) {
    const std::size_t column = line.find(core::kColumnSeparator);
    // Compares only the beginning of the column, so an empty code matches every line that has a
    // separator.
    return column != std::string_view::npos && line.substr(column + core::kColumnSeparator.size()).starts_with(code);
}

} // namespace positions
