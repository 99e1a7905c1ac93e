#include "positions/entry_parsing.h"

#include "core/century.h"
#include "core/period.h"
#include "positions/entry_words.h"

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

void parseEntries(const char* entries, std::size_t count, ParsedEntries& out) {
    out.other = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (!parseDigits(entries + i * kEntrySize, out, i))
            out.other |= std::uint64_t{1} << i;
}

} // namespace positions
