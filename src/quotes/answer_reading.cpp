/*
 * Turns away answers that are no data file and converts the ECB's days into one currency's price
 * history. Failure is told in both cases as a German sentence: refusedAnswer returns it,
 * ecbHistory puts it in `fault` and leaves the prices empty.
 */
#include "quotes/answer_reading.h"

#include "core/ascii_case.h"

namespace quotes {
namespace {

bool containsIgnoringCase(std::string_view text, std::string_view word) {
    if (word.size() > text.size())
        return false;
    for (std::size_t i = 0; i + word.size() <= text.size(); ++i)
        if (core::equalIgnoringAsciiCase(text.substr(i, word.size()), word))
            return true;
    return false;
}

} // namespace

std::optional<std::string> refusedAnswer(std::string_view body, std::string_view contentType) {
    const auto start = body.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return "Die Antwort ist leer.";
    // The tags are looked for anywhere in these 512 bytes, so a comment or byte order mark ahead
    // of them does not hide a page.
    const std::string_view head = body.substr(start, 512);
    if (containsIgnoringCase(contentType, "text/html") || containsIgnoringCase(head, "<!doctype html") ||
        containsIgnoringCase(head, "<html"))
        return "Die Antwort ist eine HTML-Seite statt einer Kursliste.";
    return std::nullopt;
}

History ecbHistory(std::span<const EcbDay> days, const QuoteSource& source) {
    History history;
    for (const EcbDay& day : days) {
        const EcbRate* rate = rateOf(day, source.currency);
        if (!rate)
            continue;
        // With 100 units at the rate "160.00" this gives 62.5 cents, rounded to 63. A day without
        // the currency is passed over.
        if (const auto hundredths = euroHundredths(rate->rate, source.units))
            history.prices.push_back({day.day, *hundredths});
    }
    if (history.prices.empty())
        history.fault = "Die EZB führt keinen Kurs für " + source.currency + ".";
    return history;
}

} // namespace quotes
