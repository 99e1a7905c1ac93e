#pragma once
// The change from one price to another as the evaluations show it: a direction character, the difference
// and the percentage, both as magnitudes.

#include <cstdint>
#include <string>
#include <string_view>

namespace evaluation {

enum class Direction { rise, fall, unchanged };

struct PriceChange {
    Direction direction = Direction::unchanged;
    double difference = 0;
    double percent = 0;
};

// A fall's percentage is taken against the lower, later price (200 to 100 is 100 %, not 50 %). A percentage
// against a price of 0 reads 0.
PriceChange changeBetween(std::int32_t fromHundredths, std::int32_t toHundredths);

// "+", "-" or "±" as the screen shows it.
std::string_view directionText(Direction direction);
// The same as a Windows-1252 character: '+', '-' or 0xB1.
char directionCharacter(Direction direction);

// Percentages above this are not written out.
inline constexpr double kLargestPercent = 9999.99;

// A value with two decimals, its integer part filled to five places with '_' so that list columns line up.
std::string listNumber(double value);

} // namespace evaluation
