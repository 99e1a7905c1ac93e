#pragma once
// Reading a run of raw price entries straight into the few figures the evaluations need, in one pass and
// without arrays per entry: where the processor has AVX2, four entries per step. A run counts as plain
// when every date and price character is a digit (as the program writes them), every day below 40 and every
// month below 20; the figures of other runs are not to be used, their entries are read one by one.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace positions {

// Runs hold a multiple of kRunStep entries, at most kMaxRun (so that sums of digit pairs fit in 16 bits).
inline constexpr std::size_t kRunStep = 8;
inline constexpr std::size_t kMaxRun = 1024;
// The largest day and month of a plain entry.
inline constexpr std::int32_t kPlainDayLimit = 39;
inline constexpr std::int32_t kPlainMonthLimit = 19;

// The entries that hold the extremes of a run.
enum class RunExtreme { lowestPrice, highestPrice, earliest, latest };

// A date as a key that compares as the calendar does within one century: year (two digits, as stored) << 16,
// month << 8, day. A price as a key that compares as the prices do: its four digit pairs as bytes, the most
// significant first.
struct EntryRun {
    bool plain = false;
    std::int32_t lowestPrice = 0; // price keys
    std::int32_t highestPrice = 0;
    std::int64_t sum = 0;   // hundredths
    std::int32_t rises = 0; // entries whose price is above (below) that of the entry before them
    std::int32_t falls = 0;
    std::int32_t earliest = 0; // date keys
    std::int32_t latest = 0;
    std::int32_t laterDates = 0; // entries whose date is later than that of the entry before them

    // Where to look for the entries of the extremes: entry i was read in lane i % lanes; bit k of a mask says
    // that lane k met the extreme.
    std::uint32_t lanes = 1;
    std::array<std::uint32_t, 4> extremeLanes{};
};

// Reads `count` entries; `count` a multiple of kRunStep, at most kMaxRun.
void readEntryRun(const char* entries, std::size_t count, EntryRun& out);

// The first (last) entry of a plain run in file order that holds the extreme.
const char* firstEntryWith(const EntryRun& run, RunExtreme extreme, const char* entries, std::size_t count);
const char* lastEntryWith(const EntryRun& run, RunExtreme extreme, const char* entries, std::size_t count);

// Keys and values of the entries of a plain run.
std::int32_t priceKeyOf(const char* entry);
std::int32_t hundredthsOfPriceKey(std::int32_t key);
inline constexpr std::int32_t yearOfDateKey(std::int32_t key) {
    return key >> 16;
}
inline constexpr std::int32_t monthOfDateKey(std::int32_t key) {
    return (key >> 8) & 0xFF;
}
inline constexpr std::int32_t dayOfDateKey(std::int32_t key) {
    return key & 0xFF;
}
inline constexpr std::int32_t dateKey(std::int32_t year, std::int32_t month, std::int32_t day) {
    return (year << 16) + (month << 8) + day;
}
// Whether the dates of two keys lie in one century, so that all dates between them compare as their keys.
bool oneCentury(std::int32_t a, std::int32_t b);
// The order of entry parsing (dateOrder) of a date key.
std::int64_t dateOrderOfKey(std::int32_t key);

// Reads `count` entries in runs: `takeRun(run, first, n)` for each run of n entries returns whether it used
// the run's figures. A long run it did not use is tried again in short ones (what it could not use is rare: a
// damaged entry, the turn of a century, the edge of a period); the entries of the short runs it did not use and
// the last few that make no run go to `takeEach(first, n)`, to be read one by one.
template <class TakeRun, class TakeEach>
void readInRuns(const char* entries, std::size_t count, TakeRun&& takeRun, TakeEach&& takeEach) {
    constexpr std::size_t kEntryBytes = 16;
    constexpr std::size_t kShortRun = 64;
    EntryRun run;
    const auto take = [&](const char* first, std::size_t n) {
        readEntryRun(first, n, run);
        return takeRun(static_cast<const EntryRun&>(run), first, n);
    };
    std::size_t done = 0;
    while (count - done >= kRunStep) {
        const std::size_t n = std::min(kMaxRun, (count - done) / kRunStep * kRunStep);
        const char* first = entries + done * kEntryBytes;
        if (!take(first, n)) {
            for (std::size_t part = 0; part < n; part += kShortRun) {
                const std::size_t m = std::min(kShortRun, n - part);
                if (n <= kShortRun || !take(first + part * kEntryBytes, m))
                    takeEach(first + part * kEntryBytes, m);
            }
        }
        done += n;
    }
    if (done < count)
        takeEach(entries + done * kEntryBytes, count - done);
}

// The ways of reading a run, for tests that compare them; AVX2 is there where the processor has it.
enum class RunPath { portable, avx2 };
bool runPathAvailable(RunPath path);
void readEntryRun(RunPath path, const char* entries, std::size_t count, EntryRun& out);

} // namespace positions
