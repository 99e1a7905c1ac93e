/*
 * Turns three typed date fields into the parts an entry stores. A sale date is first read as plain
 * numbers and joins the purchase date's path only when its day is not 0.
 */
#include "depots/entry_dates.h"

#include "core/date_fields.h"

#include <charconv>

namespace depots {
namespace {

// A number of at most two digits, blanks around it allowed.
std::optional<int> partNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing end with the text's end refuses "1 2" and "5a", where from_chars stops early; the
    // test for '-' catches "-0", which parses as 0.
    if (error != std::errc{} || end != text.data() + text.size() || text.front() == '-' || value > 99)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<DateParts> purchaseDateParts(std::string_view day, std::string_view month, std::string_view year) {
    const auto date = core::readDateFields(day, month, year);
    if (!date)
        return std::nullopt;
    TradeSide side;
    setSideDate(side, *date);
    return DateParts{side.day, side.month, side.year};
}

std::optional<DateParts> saleDateParts(std::string_view day, std::string_view month, std::string_view year) {
    const auto d = partNumber(day);
    const auto m = partNumber(month);
    const auto y = partNumber(year);
    if (!d || !m || !y)
        return std::nullopt;
    // Day 0 skips the calendar check, so 0, 13, 99 is accepted and month and year are kept as
    // typed.
    if (*d != 0)
        return purchaseDateParts(day, month, year);
    return DateParts{datePart(*d), datePart(*m), datePart(*y)};
}

} // namespace depots
