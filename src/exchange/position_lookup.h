#pragma once
// Finds the position a CSV text names: its full name, the first 8 characters of its name (what tells
// positions apart), or its price file name with or without the type. Letter case, umlauts written as such or
// as plain vowels, and blanks around the text do not matter.

#include "positions/position_file.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace exchange {

class PositionLookup {
public:
    static constexpr int kUnknown = -1;
    static constexpr int kAmbiguous = -2; // the text fits more than one position

    explicit PositionLookup(const std::vector<positions::PositionRecord>& records);

    // 0-based index into the records, kUnknown or kAmbiguous. `name` is Windows-1252.
    int find(std::string_view name);
    // The same without remembering the last text, for several threads at once.
    int lookUp(std::string_view name) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Index = std::unordered_map<std::string, int, Hash, std::equal_to<>>;
    static void add(Index& index, const std::string& key, int position);

    Index names_;
    Index abbreviations_;
    // Long files name one position in many rows in a row.
    std::string lastText_;
    int lastResult_ = kUnknown;
};

// The text as the lookup compares it: trimmed, umlauts as plain vowels, upper case; empty when it is too long
// to name a position.
std::string_view lookupKey(std::string_view name, std::array<char, 64>& buffer);

} // namespace exchange
