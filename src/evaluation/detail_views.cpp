/*
 * Derives from a finished detail list what its views show: rankings, their text lines, and counts
 * by sign and by change. rankLines walks the list once and keeps at most sixteen values sorted by
 * insertion, each with the index of its line, through which the date is looked up later. A ranking
 * therefore fits only the list it was made from, and only while that list stays unchanged.
 */
#include "evaluation/detail_views.h"

#include "core/list_line.h"
#include "positions/price_sign.h"

#include <cmath>
#include <string_view>

namespace evaluation {
namespace {

constexpr std::size_t kSingleLetterSlots = 12;

// Puts the value into the first slot `goesBefore` picks among the filled ones, or behind them; the last slot
// falls out when all are filled.
template <class GoesBefore> void insert(Ranking& ranking, const RankedValue& value, GoesBefore goesBefore) {
    std::size_t at = 0;
    // goesBefore is a strict comparison, so the search passes equal values and the new one goes
    // behind them.
    while (at < ranking.count && !goesBefore(value.hundredths, ranking.slots[at].hundredths))
        ++at;
    // Reached only when all slots are filled and the value beats none of them.
    if (at == kRankedSlots)
        return;
    // With 3 slots filled and a new value for slot 1, slots 2 and 1 move to 3 and 2. With all 16
    // filled, last is 15 and the value in slot 15 is overwritten.
    const std::size_t last = ranking.count < kRankedSlots ? ranking.count : kRankedSlots - 1;
    for (std::size_t i = last; i > at; --i)
        ranking.slots[i] = ranking.slots[i - 1];
    ranking.slots[at] = value;
    if (ranking.count < kRankedSlots)
        ++ranking.count;
}

std::int32_t differenceHundredths(const PriceChange& change) {
    return static_cast<std::int32_t>(std::llround(change.difference * 100));
}

// An unchanged price passes for gains and losses alike; rankLines drops it by its test for a
// difference of 0.
bool takesChange(RankingKind kind, Direction direction) {
    switch (kind) {
    case RankingKind::gains:
        return direction != Direction::fall;
    case RankingKind::losses:
        return direction != Direction::rise;
    default:
        return true;
    }
}

} // namespace

Ranking rankLines(const DetailList& list, RankingKind kind) {
    Ranking ranking;
    const auto larger = [](std::int32_t value, std::int32_t slot) { return value > slot; };
    const auto smaller = [](std::int32_t value, std::int32_t slot) { return value < slot; };
    for (std::size_t i = 0; i < list.lines.size(); ++i) {
        const DetailLine& line = list.lines[i];
        if (kind == RankingKind::highest || kind == RankingKind::lowest) {
            if (line.hundredths == 0)
                continue;
            if (kind == RankingKind::highest)
                insert(ranking, {line.hundredths, i, Direction::unchanged}, larger);
            else
                insert(ranking, {line.hundredths, i, Direction::unchanged}, smaller);
            continue;
        }
        if (!line.hasChange || !takesChange(kind, line.change.direction))
            continue;
        const std::int32_t difference = differenceHundredths(line.change);
        // Falls are ranked with larger too, which relies on the difference carrying no sign and
        // the direction being kept beside it.
        if (difference != 0)
            insert(ranking, {difference, i, line.change.direction}, larger);
    }
    return ranking;
}

std::vector<std::string> rankingLines(const DetailList& list, RankingKind kind) {
    const Ranking ranking = rankLines(list, kind);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < ranking.count; ++i) {
        std::string line = listNumber(ranking.slots[i].hundredths / 100.0);
        line += core::kColumnSeparator;
        line += detailDate(list.lines[ranking.slots[i].line].date);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::array<std::int32_t, kSignSlots> countSigns(const DetailList& list) {
    std::array<std::int32_t, kSignSlots> counts{};
    const std::string_view codes = positions::kCountedSignCodes;
    for (const DetailLine& line : list.lines) {
        const std::array<char, 2> sign = shownSign(line);
        const std::string_view shown(sign.data(), sign.size());
        if (shown == "  ") {
            ++counts[0];
            continue;
        }
        // Whole signs are matched first; one that matches counts once, and its letters are not
        // counted singly.
        bool twoLetters = false;
        for (std::size_t slot = kSingleLetterSlots; slot < kSignSlots; ++slot) {
            if (codes.substr(2 * slot, 2) == shown) {
                ++counts[slot];
                twoLetters = true;
            }
        }
        if (twoLetters)
            continue;
        // Each character counts on its own: "GT" adds one to slot 2 and one to slot 4, "TT" adds
        // two to slot 4, and the blank in " T" adds nothing.
        for (const char c : shown)
            for (std::size_t slot = 0; slot < kSingleLetterSlots; ++slot)
                if (codes[2 * slot] == c)
                    ++counts[slot];
    }
    return counts;
}

ChangeCounts countChanges(const DetailList& list) {
    ChangeCounts counts;
    for (const DetailLine& line : list.lines) {
        if (!line.hasChange)
            continue;
        switch (line.change.direction) {
        case Direction::rise:
            ++counts.rises;
            break;
        case Direction::fall:
            ++counts.falls;
            break;
        case Direction::unchanged:
            ++counts.unchanged;
            break;
        }
    }
    return counts;
}

} // namespace evaluation
