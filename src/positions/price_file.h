#pragma once

#include "core/dates.h"
#include "core/file_io.h"
#include "positions/position_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace positions {

inline constexpr std::size_t kPriceEntrySize = 16;

// One trading day's price, all text: DDMMYY, the price in hundredths as eight digits, the two-character sign
// (two NUL bytes when none was chosen).
struct PriceEntry {
    std::array<char, 2> day{};
    std::array<char, 2> month{};
    std::array<char, 2> year{}; // two digits; see shell/century.h
    std::array<char, 8> price{};
    std::array<char, 2> sign{};
    friend bool operator==(const PriceEntry&, const PriceEntry&) = default;
};
static_assert(2 + 2 + 2 + 8 + 2 == kPriceEntrySize);

void encodePriceEntry(const PriceEntry& entry, std::span<char, kPriceEntrySize> out);
PriceEntry decodePriceEntry(std::span<const char, kPriceEntrySize> in);

// Price files have no length limit: storing, deleting and every reader take all their entries. Only a list
// that shows one line per entry stops at core::kMaxLoopRecords.
inline constexpr std::size_t kEveryEntry = static_cast<std::size_t>(-1);

// The largest price a price field holds, in hundredths: 99999.99. Larger prices are refused, not cut.
inline constexpr std::int32_t kLargestPriceHundredths = 9'999'999;

enum class EntryFault { none, invalidDate, negativePrice, priceTooLarge };

// Forms the entry of `date` with a price in hundredths and a sign (two NUL bytes: none chosen). The date must be
// valid and its year one the two-digit year field stands for (core/century.h). A price of 0 forms an entry
// too, which storeDayPrice never appends: a zero price is no price.
EntryFault formPriceEntry(core::CalendarDay date, std::int64_t hundredths, std::array<char, 2> sign, PriceEntry& out);
// The same straight into the entry's bytes; `out` is left as it was when the entry cannot be formed.
EntryFault formPriceEntry(core::CalendarDay date, std::int64_t hundredths, std::array<char, 2> sign,
                          std::span<char, kPriceEntrySize> out);

// The same for a price as the price entry keeps it (formatPrice's two decimals); nothing when the entry cannot
// be formed or the sign is neither empty nor two characters.
std::optional<PriceEntry> makePriceEntry(core::CalendarDay date, double price, std::string_view sign);

// The date of an entry with its full year.
core::CalendarDay entryDate(const PriceEntry& entry);
// Reads the six date characters of a raw entry with the full year, without allocating.
core::CalendarDay rawEntryDate(const char* entry);

double priceOf(const PriceEntry& entry);

// The first 8 name bytes, '.', the type code; NUL and blank become 'F', umlauts their plain vowel.
std::string priceFileName(const PositionRecord& record);

// Overwrites the entry of the same date in place, else appends; a new entry with price "00000000" is not
// appended.
core::FileStatus storeDayPrice(const core::DataDir& dir, std::string_view fileName, const PriceEntry& entry);

// A price file storeDayPrice would have written, still open so that the caller can flush it with others.
struct WrittenPriceFile {
    core::FileHandle file; // closed when nothing was written
    bool created = false;  // the file is new: its directory needs flushing too
};
// The same as storeDayPrice without closing or flushing the file.
core::FileStatus writeDayPrice(const core::DataDir& dir, std::string_view fileName, const PriceEntry& entry,
                               WrittenPriceFile& written);

// Every entry in file order; notFound when the file is missing.
core::FileStatus readPriceEntries(const core::DataDir& dir, std::string_view fileName, std::vector<PriceEntry>& out);

} // namespace positions
