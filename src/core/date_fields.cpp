/*
 * Turns the three typed date fields into a calendar day and back, giving nothing for input that
 * names no existing day.
 */
#include "core/date_fields.h"

#include "core/century.h"

#include <charconv>

namespace core {
namespace {

std::optional<int> unsignedNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    int value = 0;
    // from_chars stops at the first non-digit, so "1 2" fails the end test while " 7" gives 7. It
    // accepts a minus sign, hence the separate test that also refuses "-0".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.front() == '-')
        return std::nullopt;
    return value;
}

std::string twoDigits(int value) {
    return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

} // namespace

std::optional<CalendarDay> readDateFields(std::string_view day, std::string_view month, std::string_view year) {
    const auto d = unsignedNumber(day);
    const auto m = unsignedNumber(month);
    const auto y = unsignedNumber(year);
    // The limit comes before fullYear(), which would turn 100 into 2000.
    if (!d || !m || !y || *y > 99)
        return std::nullopt;
    const int full = fullYear(*y);
    if (!isCalendarDay(*d, *m, full))
        return std::nullopt;
    // The casts lose nothing, as isCalendarDay() has bounded all three values.
    return CalendarDay{static_cast<std::int16_t>(*d), static_cast<std::int16_t>(*m), static_cast<std::int16_t>(full)};
}

DateFieldTexts dateFieldTexts(const CalendarDay& day) {
    // Only the year is padded: 5 March 2005 gives "5", "3", "05".
    return {std::to_string(day.day), std::to_string(day.month), twoDigits(twoDigitYear(day.year))};
}

} // namespace core
