#include "positions/entry_runs.h"

#include "core/century.h"
#include "positions/entry_parsing.h"
#include "positions/entry_words.h"

#include <algorithm>
#include <bit>
#include <limits>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TICKORA_WIDE_RUNS 1
#include <immintrin.h>
#endif

namespace positions {
namespace {

constexpr std::size_t kEntryBytes = 16;

// The largest digit each byte of a plain entry may hold; the sign is free.
constexpr std::uint8_t kDigitLimits[kEntryBytes] = {
    kPlainDayLimit / 10, 9, kPlainMonthLimit / 10, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 255, 255};
static_assert(kPlainDayLimit % 10 == 9 && kPlainMonthLimit % 10 == 9, "limits of whole tens");

constexpr std::uint64_t dateCarries() {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < 6; ++i)
        word |= static_cast<std::uint64_t>(0x7F - kDigitLimits[i]) << (8 * i);
    return word;
}
constexpr std::uint64_t kDateCarries = dateCarries();

// Two digits per byte pair, as numbers in the low byte of each 16-bit slot.
constexpr std::uint64_t digitPairs(std::uint64_t digits) {
    return (digits * 10 + (digits >> 8)) & 0x00FF'00FF'00FF'00FF;
}

// The keys of an entry; false when it is not plain.
bool plainKeys(const char* entry, std::int32_t& priceKey, std::int32_t& dateKey) {
    const std::uint64_t date = entryDateWord(entry) - 0x0000'3030'3030'3030;
    const std::uint64_t price = entryPriceWord(entry) - 0x3030'3030'3030'3030;
    // A byte below '0' borrows into its high bit; one above its limit carries into it once 0x7F minus the limit
    // is added.
    const std::uint64_t beyond = ((date | (date + kDateCarries)) & 0x0000'8080'8080'8080) |
                                 ((price | (price + 0x7676'7676'7676'7676)) & 0x8080'8080'8080'8080);
    if (beyond != 0)
        return false;
    const std::uint64_t fields = digitPairs(date); // day, month, year in 16-bit slots
    dateKey = static_cast<std::int32_t>((fields & 0xFF) | ((fields >> 8) & 0xFF00) | ((fields >> 16) & 0xFF'0000));
    const std::uint64_t pairs = digitPairs(price); // most significant pair first
    priceKey = static_cast<std::int32_t>(((pairs & 0xFF) << 24) | (((pairs >> 16) & 0xFF) << 16) |
                                         (((pairs >> 32) & 0xFF) << 8) | ((pairs >> 48) & 0xFF));
    return true;
}

void readRunPortable(const char* entries, std::size_t count, EntryRun& out) {
    out = EntryRun{};
    out.lowestPrice = std::numeric_limits<std::int32_t>::max();
    out.earliest = std::numeric_limits<std::int32_t>::max();
    std::int32_t previousPrice = 0;
    std::int32_t previousDate = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::int32_t price = 0;
        std::int32_t date = 0;
        if (!plainKeys(entries + i * kEntryBytes, price, date))
            return;
        out.lowestPrice = std::min(out.lowestPrice, price);
        out.highestPrice = std::max(out.highestPrice, price);
        out.earliest = std::min(out.earliest, date);
        out.latest = std::max(out.latest, date);
        out.sum += hundredthsOfPriceKey(price);
        if (i > 0) {
            out.rises += price > previousPrice;
            out.falls += price < previousPrice;
            out.laterDates += date > previousDate;
        }
        previousPrice = price;
        previousDate = date;
    }
    out.extremeLanes.fill(1);
    out.plain = true;
}

#ifdef TICKORA_WIDE_RUNS

// What the lanes of a wide loop hold at its end, for a vector of kBytes bytes.
template <std::size_t kBytes> struct LaneFigures {
    std::uint8_t digitsMax[kBytes];     // per byte of an entry, the largest digit
    std::uint16_t pairSums[kBytes / 2]; // per digit pair of an entry, the sum (a run keeps them below 2^16)
    std::int32_t lowest[kBytes / 4];    // price key, date key, price key, date key, ...
    std::int32_t highest[kBytes / 4];
    std::int32_t rises[kBytes / 4];
    std::int32_t falls[kBytes / 4];
};

template <std::size_t kBytes> void finishRun(const LaneFigures<kBytes>& lanes, const char* entries, EntryRun& out) {
    out = EntryRun{};
    for (std::size_t i = 0; i < kBytes; ++i)
        if (lanes.digitsMax[i] > kDigitLimits[i % kEntryBytes])
            return;
    out.lowestPrice = std::numeric_limits<std::int32_t>::max();
    out.earliest = std::numeric_limits<std::int32_t>::max();
    for (std::size_t i = 0; i < kBytes / 4; i += 2) {
        out.lowestPrice = std::min(out.lowestPrice, lanes.lowest[i]);
        out.highestPrice = std::max(out.highestPrice, lanes.highest[i]);
        out.rises += lanes.rises[i];
        out.falls += lanes.falls[i];
        out.earliest = std::min(out.earliest, lanes.lowest[i + 1]);
        out.latest = std::max(out.latest, lanes.highest[i + 1]);
        out.laterDates += lanes.rises[i + 1];
    }
    // the price pairs are the fourth to seventh of each entry's eight
    for (std::size_t i = 0; i < kBytes / 2; i += kEntryBytes / 2)
        out.sum += 1'000'000LL * lanes.pairSums[i + 3] + 10'000LL * lanes.pairSums[i + 4] +
                   100LL * lanes.pairSums[i + 5] + lanes.pairSums[i + 6];
    // lane k of each vector held the keys of entry k of its step
    out.lanes = kBytes / 8;
    for (std::uint32_t lane = 0; lane < out.lanes; ++lane) {
        const auto meets = [&](std::int32_t value, std::int32_t extreme) {
            return (value == extreme ? 1u : 0u) << lane;
        };
        out.extremeLanes[0] |= meets(lanes.lowest[2 * lane], out.lowestPrice);
        out.extremeLanes[1] |= meets(lanes.highest[2 * lane], out.highestPrice);
        out.extremeLanes[2] |= meets(lanes.lowest[2 * lane + 1], out.earliest);
        out.extremeLanes[3] |= meets(lanes.highest[2 * lane + 1], out.latest);
    }
    // the loop compared the first entry with keys of 0
    std::int32_t firstPrice = 0;
    std::int32_t firstDate = 0;
    plainKeys(entries, firstPrice, firstDate);
    out.rises -= firstPrice > 0;
    out.laterDates -= firstDate > 0;
    out.plain = true;
}

// Where the bytes of the price key and the date key of two entries come from, whose digit pairs stand side by
// side in a 128-bit lane (day, month, year, four price pairs, sign; eight pairs each).
__m128i keyBytes() {
    return _mm_setr_epi8(6, 5, 4, 3, 0, 1, 2, -1, 14, 13, 12, 11, 8, 9, 10, -1);
}

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
namespace avx2 {

struct Lanes {
    using V = __m256i;
    static constexpr std::size_t kEntries = 2;

    static V load(const char* at) { return _mm256_loadu_si256(reinterpret_cast<const V*>(at)); }
    static void store(void* to, V v) { _mm256_storeu_si256(static_cast<V*>(to), v); }
    static V zero() { return _mm256_setzero_si256(); }
    static V bytes(char c) { return _mm256_set1_epi8(c); }
    static V int32s(std::int32_t n) { return _mm256_set1_epi32(n); }
    static V sub8(V a, V b) { return _mm256_sub_epi8(a, b); }
    static V max8(V a, V b) { return _mm256_max_epu8(a, b); }
    static V add16(V a, V b) { return _mm256_add_epi16(a, b); }
    static V min32(V a, V b) { return _mm256_min_epi32(a, b); }
    static V max32(V a, V b) { return _mm256_max_epi32(a, b); }
    static V pairs(V digits) { return _mm256_maddubs_epi16(digits, _mm256_set1_epi16(0x010A)); }
    // a holds entries 0 and 1, b entries 2 and 3; the packed lanes hold 0 and 2, 1 and 3
    static V keys(V a, V b) {
        const V packed = _mm256_packus_epi16(a, b);
        return _mm256_permute4x64_epi64(_mm256_shuffle_epi8(packed, _mm256_broadcastsi128_si256(keyBytes())),
                                        0b11'01'10'00);
    }
    // the keys of the entry before each: the last of `before`, then the first three of `keys`
    static V previous(V keys, V before) {
        return _mm256_alignr_epi8(keys, _mm256_permute2x128_si256(before, keys, 0x21), 8);
    }
    static V countGreater(V counts, V a, V b) { return _mm256_sub_epi32(counts, _mm256_cmpgt_epi32(a, b)); }
};

#include "positions/entry_run_loop.h"

} // namespace avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif

RunPath bestPath() {
    static const RunPath best = runPathAvailable(RunPath::avx2) ? RunPath::avx2 : RunPath::portable;
    return best;
}

} // namespace

std::int32_t priceKeyOf(const char* entry) {
    std::int32_t price = 0;
    std::int32_t date = 0;
    plainKeys(entry, price, date);
    return price;
}

std::int32_t hundredthsOfPriceKey(std::int32_t key) {
    return (key >> 24) * 1'000'000 + ((key >> 16) & 0xFF) * 10'000 + ((key >> 8) & 0xFF) * 100 + (key & 0xFF);
}

namespace {

// The two characters of a digit pair at byte `at` of a word.
std::uint64_t pairChars(std::int32_t pair, int at) {
    return (static_cast<std::uint64_t>('0' + pair / 10) | static_cast<std::uint64_t>('0' + pair % 10) << 8) << (8 * at);
}

// The characters an entry of the run's extreme holds: eight of the price (six of the date) as one word.
struct ExtremeChars {
    std::uint64_t chars = 0;
    std::uint64_t mask = kEntryDateBytes;
    std::size_t offset = 0;

    ExtremeChars(const EntryRun& run, RunExtreme extreme) {
        if (extreme == RunExtreme::lowestPrice || extreme == RunExtreme::highestPrice) {
            const std::int32_t key = extreme == RunExtreme::lowestPrice ? run.lowestPrice : run.highestPrice;
            chars = pairChars((key >> 24) & 0xFF, 0) | pairChars((key >> 16) & 0xFF, 2) |
                    pairChars((key >> 8) & 0xFF, 4) | pairChars(key & 0xFF, 6);
            mask = ~std::uint64_t{0};
            offset = kEntryPriceOffset;
        } else {
            const std::int32_t key = extreme == RunExtreme::earliest ? run.earliest : run.latest;
            chars =
                pairChars(dayOfDateKey(key), 0) | pairChars(monthOfDateKey(key), 2) | pairChars(yearOfDateKey(key), 4);
        }
    }
    bool heldBy(const char* entry) const { return (loadEntryWord(entry + offset) & mask) == chars; }
};

} // namespace

// Only the lanes that met the extreme hold it; each is searched from its own first (last) entry on.
const char* firstEntryWith(const EntryRun& run, RunExtreme extreme, const char* entries, std::size_t count) {
    const ExtremeChars extremeChars(run, extreme);
    std::size_t first = count - 1;
    for (std::uint32_t lanes = run.extremeLanes[static_cast<std::size_t>(extreme)]; lanes != 0; lanes &= lanes - 1)
        for (std::size_t i = static_cast<std::size_t>(std::countr_zero(lanes)); i < first; i += run.lanes)
            if (extremeChars.heldBy(entries + i * kEntryBytes)) {
                first = i;
                break;
            }
    return entries + first * kEntryBytes;
}

const char* lastEntryWith(const EntryRun& run, RunExtreme extreme, const char* entries, std::size_t count) {
    const ExtremeChars extremeChars(run, extreme);
    const auto step = static_cast<std::ptrdiff_t>(run.lanes);
    std::ptrdiff_t last = 0;
    for (std::uint32_t lanes = run.extremeLanes[static_cast<std::size_t>(extreme)]; lanes != 0; lanes &= lanes - 1) {
        const std::ptrdiff_t lane = std::countr_zero(lanes);
        for (std::ptrdiff_t i = lane + (static_cast<std::ptrdiff_t>(count) - 1 - lane) / step * step; i > last;
             i -= step)
            if (extremeChars.heldBy(entries + i * static_cast<std::ptrdiff_t>(kEntryBytes))) {
                last = i;
                break;
            }
    }
    return entries + last * static_cast<std::ptrdiff_t>(kEntryBytes);
}

bool oneCentury(std::int32_t a, std::int32_t b) {
    const std::int32_t yearA = yearOfDateKey(a);
    const std::int32_t yearB = yearOfDateKey(b);
    return core::fullYear(yearA) - yearA == core::fullYear(yearB) - yearB;
}

std::int64_t dateOrderOfKey(std::int32_t key) {
    return dateOrder(core::fullYear(yearOfDateKey(key)), monthOfDateKey(key), dayOfDateKey(key));
}

bool runPathAvailable(RunPath path) {
    switch (path) {
    case RunPath::portable:
        return true;
#ifdef TICKORA_WIDE_RUNS
    case RunPath::avx2:
        return __builtin_cpu_supports("avx2");
#endif
    default:
        return false;
    }
}

void readEntryRun(RunPath path, const char* entries, std::size_t count, EntryRun& out) {
    switch (path) {
#ifdef TICKORA_WIDE_RUNS
    case RunPath::avx2:
        return avx2::readRunWide(entries, count, out);
#endif
    default:
        return readRunPortable(entries, count, out);
    }
}

void readEntryRun(const char* entries, std::size_t count, EntryRun& out) {
    readEntryRun(bestPath(), entries, count, out);
}

} // namespace positions
