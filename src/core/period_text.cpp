/*
 * Builds the period label by appending both days to one string between fixed pieces of text.
 */
#include "core/period_text.h"

namespace core {
namespace {

// Pads but never cuts, so it also serves for years: 7 becomes 07, 1980 stays as it is.
void appendTwoDigits(std::string& out, int value) {
    if (value < 10)
        out += '0';
    out += std::to_string(value);
}

void appendDay(std::string& out, const CalendarDay& day) {
    appendTwoDigits(out, day.day);
    out += '.';
    appendTwoDigits(out, day.month);
    out += '.';
    appendTwoDigits(out, day.year);
}

} // namespace

std::string periodText(const EvaluationPeriod& period) {
    std::string out = "Zeitraum:  ";
    appendDay(out, period.from);
    out += " -  ";
    appendDay(out, period.to);
    return out;
}

} // namespace core
