#pragma once
// What the views of the detail information show of its list: the sixteen highest and lowest prices, the
// sixteen largest rises and falls, the number of prices per sign and the counts of the overall overview.

#include "evaluation/detail_list.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace evaluation {

inline constexpr std::size_t kRankedSlots = 16;

struct RankedValue {
    std::int32_t hundredths = 0;
    std::size_t line = 0; // in DetailList::lines: its date goes with the value
    Direction direction = Direction::unchanged;
};

// Slots 0 to count - 1 are filled, in the order of the view.
struct Ranking {
    std::array<RankedValue, kRankedSlots> slots{};
    std::size_t count = 0;
};

enum class RankingKind {
    highest,       // prices, highest first; prices of 0 left out
    lowest,        // prices, lowest first; prices of 0 left out
    gains,         // rises, largest first
    losses,        // falls, largest first
    gainsAndLosses // changes of either direction, largest first
};

// Equal values keep the order of the list: a value goes behind those equal to it.
Ranking rankLines(const DetailList& list, RankingKind kind);

// The ranking as the overall overview lists it: the value, "\t| " and its date, one line per filled slot.
std::vector<std::string> rankingLines(const DetailList& list, RankingKind kind);

// Slots 0 to 11 count the single-letter signs b e G B T D Z z A V r s (each of the two characters of a sign
// on its own; no sign counts as "b"), slots 12 to 14 the signs "PS", "OS" and "IK".
inline constexpr std::size_t kSignSlots = 15;
std::array<std::int32_t, kSignSlots> countSigns(const DetailList& list);

// Rises, falls and unchanged prices against the line before; the first line counts nowhere.
struct ChangeCounts {
    std::int32_t rises = 0;
    std::int32_t falls = 0;
    std::int32_t unchanged = 0;
};
ChangeCounts countChanges(const DetailList& list);

} // namespace evaluation
