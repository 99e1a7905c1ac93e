#pragma once
// Position and price files written byte by byte for the evaluation tests.

#include "core/fixed_text.h"
#include "positions/position_file.h"
#include "program_directory.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace evaluation::test {

// A price entry: six date characters DDMMYY, eight price characters, two sign characters.
inline std::string entry(const char* date, const char* price, const char* sign = "  ") {
    return std::string(date) + price + sign;
}

// Writes the position file with (name, type text) pairs in the given order.
inline void writePositions(const testing_support::ProgramDirectory& dir,
                           const std::vector<std::pair<std::string, std::string>>& positions) {
    std::string bytes;
    for (const auto& [name, type] : positions) {
        positions::PositionRecord record;
        core::setFieldText(record.name, name, 1);
        core::setFieldText(record.type, type, 1);
        std::array<char, positions::kPositionRecordSize> raw{};
        positions::encodePosition(record, raw);
        bytes.append(raw.data(), raw.size());
    }
    dir.write(positions::kPositionFileName, bytes);
}

} // namespace evaluation::test
