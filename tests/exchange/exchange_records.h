#pragma once
// Position files and price entries as the exchange tests lay them.

#include "records.h"

#include "positions/position_file.h"

#include <array>
#include <initializer_list>
#include <string>

namespace exchange::test {

inline const std::string kNoSign(2, '\0');

// A price entry: six date characters, eight price digits, two sign bytes (none: two NUL bytes).
inline std::string entry(const char* date, const char* price, const std::string& sign = kNoSign) {
    return std::string(date) + price + sign;
}

inline std::string positionFile(std::initializer_list<positions::PositionRecord> records) {
    std::string bytes;
    for (const positions::PositionRecord& record : records) {
        std::array<char, positions::kPositionRecordSize> raw{};
        positions::encodePosition(record, raw);
        bytes.append(raw.data(), raw.size());
    }
    return bytes;
}

} // namespace exchange::test
