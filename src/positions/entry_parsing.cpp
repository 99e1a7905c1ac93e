#include "positions/entry_parsing.h"

#include "core/century.h"
#include "core/period.h"
#include "positions/entry_words.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TICKORA_WIDE_PARSING 1
#include <immintrin.h>
#endif

namespace positions {
namespace {

constexpr std::size_t kEntrySize = 16;

// False for an entry with other characters than digits in its date or price.
inline bool parseDigits(const char* entry, ParsedEntries& out, std::size_t i) {
    const std::uint64_t date = entryDateWord(entry) - 0x0000'3030'3030'3030;
    const std::uint64_t price = entryPriceWord(entry) - 0x3030'3030'3030'3030;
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
    out.periodKey[i] = core::periodKey(day, month, year);
    out.order[i] = static_cast<std::int64_t>(fields) + (static_cast<std::int64_t>(year - yy) << 32);
    // eight digits, most significant first: pairs, then the four pairs weighted in two multiplications
    const std::uint64_t pairs = price * 10 + (price >> 8);
    const std::uint64_t value = (((pairs & 0x0000'00FF'0000'00FF) * (100 + (1'000'000ULL << 32))) +
                                 (((pairs >> 16) & 0x0000'00FF'0000'00FF) * (1 + (10'000ULL << 32)))) >>
                                32;
    out.hundredths[i] = static_cast<std::int32_t>(value);
    return true;
}

} // namespace

void parseEntriesPortable(const char* entries, std::size_t count, ParsedEntries& out) {
    out.other = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (!parseDigits(entries + i * kEntrySize, out, i))
            out.other |= std::uint64_t{1} << i;
}

#ifdef TICKORA_WIDE_PARSING

bool wideParsingAvailable() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}

// Two entries per step, one in each 128-bit half: digits, then day, month, year and the four digit pairs of
// the price as 16-bit numbers, then the period key and the price as 32-bit numbers and the date order as a
// 64-bit number, each in its place of the half.
[[gnu::target("avx2")]] void parseEntriesWide(const char* entries, std::size_t count, ParsedEntries& out) {
    const __m256i zero = _mm256_set1_epi8('0');
    const __m256i nine = _mm256_set1_epi8(9);
    // tens and units of each two-digit field; the sign bytes count nothing
    const __m256i pairWeights = _mm256_setr_epi8(10, 1, 10, 1, 10, 1, 10, 1, 10, 1, 10, 1, 10, 1, 0, 0, 10, 1, 10, 1,
                                                 10, 1, 10, 1, 10, 1, 10, 1, 10, 1, 0, 0);
    // day, month, year, (nothing), then the price's pairs from the most significant on
    const __m256i arrange = _mm256_setr_epi8(0, 1, 2, 3, 4, 5, -1, -1, 6, 7, 8, 9, 10, 11, 12, 13, 0, 1, 2, 3, 4, 5, -1,
                                             -1, 6, 7, 8, 9, 10, 11, 12, 13);
    const __m256i fieldWeights = _mm256_setr_epi16(1, 30, 365, 0, 100, 1, 100, 1, 1, 30, 365, 0, 100, 1, 100, 1);
    const __m256i upperPairWeight = _mm256_setr_epi32(1, 1, 10000, 1, 1, 1, 10000, 1);
    const __m256i dateFields = _mm256_set1_epi64x(static_cast<long long>(kEntryDateBytes));
    const __m256i windowEnd = _mm256_set1_epi64x(static_cast<long long>(std::uint64_t{core::kFirstYear % 100} << 32));
    const __m256i centuryOrder = _mm256_set1_epi64x(1900LL << 32);
    const __m256i nextCenturyOrder = _mm256_set1_epi64x(100LL << 32);
    // to the keys only, not to the prices beside them
    const __m256i centuryKey = _mm256_setr_epi64x(365LL * 1900, 0, 365LL * 1900, 0);
    const __m256i nextCenturyKey = _mm256_setr_epi64x(365LL * 100, 0, 365LL * 100, 0);
    out.other = 0;
    std::uint32_t anyOther = 0;
    // Two entries per vector: the parsed numbers of four entries are gathered before they are stored.
    const auto parsePair = [&](const char* pair, __m256i& numbers, __m256i& order) __attribute__((target("avx2"))) {
        const __m256i digits = _mm256_sub_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pair)), zero);
        anyOther |= ~static_cast<std::uint32_t>(
                        _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_min_epu8(digits, nine), digits))) &
                    0x3FFF'3FFF;
        const __m256i pairs = _mm256_maddubs_epi16(digits, pairWeights);
        // 64-bit halves: day | month << 16 | year << 32, as the portable path has them
        const __m256i fields = _mm256_and_si256(pairs, dateFields);
        const __m256i nextCentury = _mm256_cmpgt_epi64(windowEnd, fields);
        order =
            _mm256_add_epi64(_mm256_add_epi64(fields, centuryOrder), _mm256_and_si256(nextCentury, nextCenturyOrder));
        const __m256i weighted =
            _mm256_mullo_epi32(_mm256_madd_epi16(_mm256_shuffle_epi8(pairs, arrange), fieldWeights), upperPairWeight);
        // 32-bit places 0 and 2 of each half: the date's key, and the price
        numbers = _mm256_add_epi32(_mm256_add_epi32(weighted, _mm256_srli_epi64(weighted, 32)),
                                   _mm256_add_epi32(centuryKey, _mm256_and_si256(nextCentury, nextCenturyKey)));
        // key, price of the first entry, key, price of the second in places 0 to 3
        numbers = _mm256_permutevar8x32_epi32(numbers, _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7));
        order = _mm256_permute4x64_epi64(order, 0b11'01'10'00);
    };
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        __m256i numbers01, numbers23, order01, order23;
        parsePair(entries + i * kEntrySize, numbers01, order01);
        parsePair(entries + (i + 2) * kEntrySize, numbers23, order23);
        // keys 0 to 3 and prices 0 to 3
        const __m128i low01 = _mm256_castsi256_si128(numbers01);
        const __m128i low23 = _mm256_castsi256_si128(numbers23);
        const __m128i keys =
            _mm_castps_si128(_mm_shuffle_ps(_mm_castsi128_ps(low01), _mm_castsi128_ps(low23), 0b10'00'10'00));
        const __m128i prices =
            _mm_castps_si128(_mm_shuffle_ps(_mm_castsi128_ps(low01), _mm_castsi128_ps(low23), 0b11'01'11'01));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out.periodKey + i), keys);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out.hundredths + i), prices);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out.order + i), _mm256_castsi256_si128(order01));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out.order + i + 2), _mm256_castsi256_si128(order23));
    }
    // the rare entries with other characters are marked one by one
    if (anyOther != 0)
        parseEntriesPortable(entries, i, out);
    for (; i < count; ++i)
        if (!parseDigits(entries + i * kEntrySize, out, i))
            out.other |= std::uint64_t{1} << i;
}

#else

bool wideParsingAvailable() {
    return false;
}

void parseEntriesWide(const char* entries, std::size_t count, ParsedEntries& out) {
    parseEntriesPortable(entries, count, out);
}

#endif

void parseEntries(const char* entries, std::size_t count, ParsedEntries& out) {
    if (wideParsingAvailable())
        parseEntriesWide(entries, count, out);
    else
        parseEntriesPortable(entries, count, out);
}

} // namespace positions
