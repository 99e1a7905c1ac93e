/*
 * Compares two prices in hundredths and formats the change for lists; the direction alone tells a
 * rise from a fall, so the difference is never negative.
 */
#include "evaluation/price_change.h"

#include "core/number_format.h"

namespace evaluation {

PriceChange changeBetween(std::int32_t fromHundredths, std::int32_t toHundredths) {
    const auto from = static_cast<double>(fromHundredths);
    const auto to = static_cast<double>(toHundredths);
    if (to > from)
        return {Direction::rise, (to - from) / 100.0, from == 0 ? 0.0 : 100.0 * to / from - 100.0};
    // 15000 to 12000 gives a difference of 30 and 100 * 15000 / 12000 - 100 = 25 percent.
    if (to < from)
        return {Direction::fall, (from - to) / 100.0, to == 0 ? 0.0 : 100.0 * from / to - 100.0};
    return {};
}

std::string_view directionText(Direction direction) {
    switch (direction) {
    case Direction::rise:
        return "+";
    case Direction::fall:
        return "-";
    case Direction::unchanged:
        break;
    }
    return "±";
}

char directionCharacter(Direction direction) {
    switch (direction) {
    case Direction::rise:
        return '+';
    case Direction::fall:
        return '-';
    case Direction::unchanged:
        break;
    }
    // A single byte, for text that is not UTF-8.
    return '\xB1';
}

std::string listNumber(double value) {
    std::string text;
    core::formatPrice(value, text, core::Padding::underscores);
    return text;
}

} // namespace evaluation
