/*
 * Scans the ECB's XML as plain text for its Cube elements and works out euro prices from the
 * rates. The nesting is not followed: parseEcbRates relies on a day coming before its rates and
 * hangs a rate on the latest day. It is strict, so a single unreadable day or rate gives no result
 * at all. Rates stay as text, and euroHundredths serves twice, to test a rate while parsing and to
 * convert it later.
 */
#include "quotes/ecb_rates.h"

#include "core/dates.h"

#include <charconv>

namespace quotes {
namespace {

// The value of attribute `name` in the text of one tag, in single or double quotes.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    // A hit inside a longer word is passed over: "time" in "datetime='x'" has no blank before it,
    // so the search goes on behind it.
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool startsWord = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n' ||
                                           tag[at - 1] == '\r');
        std::size_t pos = at + name.size();
        while (pos < tag.size() && tag[pos] == ' ')
            ++pos;
        if (!startsWord || pos >= tag.size() || tag[pos] != '=')
            continue;
        ++pos;
        while (pos < tag.size() && tag[pos] == ' ')
            ++pos;
        if (pos >= tag.size() || (tag[pos] != '\'' && tag[pos] != '"'))
            return std::nullopt;
        // The closing quote must be the same sign as the opening one, so the other kind may stand
        // inside the value.
        const auto close = tag.find(tag[pos], pos + 1);
        if (close == std::string_view::npos)
            return std::nullopt;
        return tag.substr(pos + 1, close - pos - 1);
    }
    return std::nullopt;
}

std::optional<core::CalendarDay> isoDay(std::string_view text) {
    int year = 0, month = 0, day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t length, int& value) {
        const char* end = text.data() + at + length;
        return std::from_chars(text.data() + at, end, value).ptr == end;
    };
    if (!number(0, 4, year) || !number(5, 2, month) || !number(8, 2, day))
        return std::nullopt;
    // The calendar's own check, for any year a rate may carry.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    return core::CalendarDay{static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
                             static_cast<std::int16_t>(year)};
}

} // namespace

std::optional<std::vector<EcbDay>> parseEcbRates(std::string_view xml) {
    std::vector<EcbDay> days;
    for (std::size_t at = xml.find("<Cube"); at != std::string_view::npos; at = xml.find("<Cube", at + 1)) {
        const auto end = xml.find('>', at);
        if (end == std::string_view::npos)
            return std::nullopt;
        // 5 is the length of the element's opening. The blank behind it stays in `tag`, because
        // attribute() takes a name only with white space before it.
        const std::string_view tag = xml.substr(at + 5, end - at - 5);
        if (const auto time = attribute(tag, "time")) {
            const auto day = isoDay(*time);
            if (!day)
                return std::nullopt;
            days.push_back({*day, {}});
            continue;
        }
        const auto currency = attribute(tag, "currency");
        const auto rate = attribute(tag, "rate");
        if (!currency && !rate)
            continue; // the enclosing <Cube>
        // The conversion with 1 unit serves as a test of the rate; a rate ahead of the first day
        // is refused as well.
        if (!currency || !rate || days.empty() || currency->size() != 3 || !euroHundredths(*rate, 1))
            return std::nullopt;
        days.back().rates.push_back({std::string(*currency), std::string(*rate)});
    }
    if (days.empty())
        return std::nullopt;
    for (const EcbDay& day : days)
        if (day.rates.empty())
            return std::nullopt;
    return days;
}

const EcbRate* rateOf(const EcbDay& day, std::string_view currency) {
    // The pointer leads into `day` and is valid as long as its rates are not changed.
    for (const EcbRate& rate : day.rates)
        if (rate.currency == currency)
            return &rate;
    return nullptr;
}

std::optional<std::int64_t> euroHundredths(std::string_view rate, int units) {
    // The rate as an integer and its decimals: "1.0462" is 10462 / 10^4.
    std::int64_t digits = 0;
    std::int64_t scale = 1;
    bool point = false;
    int count = 0;
    for (const char c : rate) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // Twelve digits at most, at least one of them before the point, keep `scale` at 10^11 or
        // less, so the doubled numerator fits 64 bits for `units` up to 460000.
        if (c < '0' || c > '9' || ++count > 12)
            return std::nullopt;
        digits = digits * 10 + (c - '0');
        if (point)
            scale *= 10;
    }
    if (digits == 0 || rate.empty() || rate.front() == '.' || rate.back() == '.')
        return std::nullopt;
    // units / (digits / scale) euros, in hundredths, rounded half up.
    const std::int64_t numerator = 100 * static_cast<std::int64_t>(units) * scale;
    // For "1.0462" and 1 unit, `digits` is 10462 and the numerator 1000000: 2010462 / 20924 gives
    // 96, for 95.58 cents.
    return (2 * numerator + digits) / (2 * digits);
}

} // namespace quotes
