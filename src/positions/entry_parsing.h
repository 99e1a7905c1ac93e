#pragma once
// Reading the date and price of many raw price entries at once. Entries whose date and price characters are
// all digits (as the program writes them) are read as two 64-bit words each; the others are marked for the exact
// reading of each field.

#include <cstddef>
#include <cstdint>

namespace positions {

// The order of a date in ParsedEntries::order.
constexpr std::int64_t dateOrder(std::int32_t year, std::int32_t month, std::int32_t day) {
    return (static_cast<std::int64_t>(year) << 32) + (static_cast<std::int64_t>(month) << 16) + day;
}

// The most entries one call reads.
inline constexpr std::size_t kParsedChunk = 64;

struct ParsedEntries {
    std::int32_t periodKey[kParsedChunk];
    std::int32_t hundredths[kParsedChunk];
    std::int64_t order[kParsedChunk]; // full year << 32, month << 16, day: compares as the calendar does
    std::uint64_t other = 0;          // bit i: entry i has other characters and was not read
};

// Reads up to kParsedChunk raw 16-byte entries.
void parseEntries(const char* entries, std::size_t count, ParsedEntries& out);

} // namespace positions
