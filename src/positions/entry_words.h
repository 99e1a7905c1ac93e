#pragma once
// A raw price entry read as 64-bit words: the six date characters are the low bytes of the word at its start,
// the eight price characters the word at byte 6, the most significant first. An entry has 16 bytes, so both
// words stay inside it.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace positions {

static_assert(std::endian::native == std::endian::little);

inline constexpr std::uint64_t kEntryDateBytes = 0x0000'FFFF'FFFF'FFFF;
inline constexpr std::size_t kEntryPriceOffset = 6;

inline std::uint64_t loadEntryWord(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Equal for two entries of the same date.
inline std::uint64_t entryDateWord(const char* entry) {
    return loadEntryWord(entry) & kEntryDateBytes;
}

inline std::uint64_t entryPriceWord(const char* entry) {
    return loadEntryWord(entry + kEntryPriceOffset);
}

} // namespace positions
