/*
 * Reads dates and chooses where today's date comes from. makeClock takes the argument first, then
 * a non-empty TICKORA_TODAY, and passes that text through parseDate; with neither it returns a
 * SystemClock.
 */
#include "platform/clock.h"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <string>

namespace platform {
namespace {

bool readNumber(std::string_view text, std::size_t minDigits, std::size_t maxDigits, int& value) {
    if (text.size() < minDigits || text.size() > maxDigits)
        return false;
    // from_chars stops at the first character that is no digit, so "1a" is refused by comparing
    // the end.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

int monthLength(int month, int year) {
    // Indexed by month - 1, so the month must be 1 to 12; parseDate checks that first.
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 and 2000 are leap years, 1900 is not.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

} // namespace

Date SystemClock::today() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts months from 0 and years from 1900: 4 March 2024 is held as 4, 2, 124.
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

std::optional<Date> parseDate(std::string_view text) {
    auto first = text.find('.');
    // Without a first dot npos is carried over, so one test covers both dots.
    auto second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    Date date;
    if (!readNumber(text.substr(0, first), 1, 2, date.day) ||
        !readNumber(text.substr(first + 1, second - first - 1), 1, 2, date.month) ||
        !readNumber(text.substr(second + 1), 4, 4, date.year))
        return std::nullopt;
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > monthLength(date.month, date.year))
        return std::nullopt;
    return date;
}

std::unique_ptr<Clock> makeClock(std::optional<std::string_view> todayArgument, std::string* error) {
    std::optional<std::string_view> text = todayArgument;
    std::string source = "--today";
    if (!text) {
        if (const char* env = std::getenv("TICKORA_TODAY"); env && *env) {
            text = env;
            source = "TICKORA_TODAY";
        }
    }
    if (!text)
        return std::make_unique<SystemClock>();
    auto date = parseDate(*text);
    if (!date) {
        if (error)
            *error = source + ": „" + std::string(*text) + "“ ist kein gültiges Datum der Form TT.MM.JJJJ.";
        return nullptr;
    }
    return std::make_unique<FixedClock>(*date);
}

} // namespace platform
