/*
 * Builds the title lines and short texts of the charts. chartTitle branches on the group, then on
 * the display number; detail titles take their month or year from the first day that has a text.
 * The functions that return a string_view point into constants or into the caller's text, so such
 * a view must not outlive its source.
 */
#include "charts/chart_texts.h"

#include "core/century.h"
#include "core/period_text.h"

#include <array>

namespace charts {
namespace {

// Fifteen cells of two characters; a one-letter code is padded with a space, which signCode
// removes. The padding must stay, or all later codes shift.
constexpr std::string_view kSignCodes = "b e G B T D Z z A V r s PSOSIK";

// The title of a detail chart after the period: its view.
std::string_view detailView(int display) {
    switch (display) {
    case 410:
        return " - Höchstwerte";
    case 411:
        return " - Tiefstwerte";
    case 412:
        return " - Höchstgewinne";
    case 413:
        return " - Höchstverluste";
    case 414:
        return " - Höchste G.u.V.";
    default:
        return " - Zeichenstatistik";
    }
}

// Indexed by display number minus 420, so the order of the titles is fixed and the number must lie
// in 420 to 429. 424 gives index 4, "Kursdifferenz absolut".
std::string_view quickInfoTitle(int display) {
    static constexpr std::array<std::string_view, 10> kTitles{"Höchststände",          "Tiefststände",
                                                              "Mittlere Stände",       "Anzahl Einträge",
                                                              "Kursdifferenz absolut", "Kursdifferenz prozentual",
                                                              "Anzahl Zugänge",        "Anzahl Abgänge",
                                                              "Letzter Stand",         "Anzahl ohne Änderung"};
    return kTitles[static_cast<std::size_t>(display - 420)];
}

// "Angezeigter Monat: 03/95", from the first priced day of the month.
std::string monthTitle(const ChartData& data) {
    const std::string_view day = firstDayText(data, 1, 31);
    std::string text = "Angezeigter Monat: ";
    // Month and year stand at offsets 3 and 6 of the date. The length check keeps substr from
    // throwing when the month has no day text; the title then ends after the colon.
    if (day.size() >= 8)
        text.append(day.substr(3, 2)).append("/").append(day.substr(6, 2));
    return text;
}

// "Angezeigtes Jahr: 1995", the full year of the first priced day.
std::string yearTitle(const ChartData& data) {
    const std::string_view day = firstDayText(data, 1, kValueCount - 1);
    std::string text = "Angezeigtes Jahr: ";
    // Both year characters must be digits before they are used as numbers; otherwise the title
    // carries no year.
    if (day.size() >= 8 && day[6] >= '0' && day[6] <= '9' && day[7] >= '0' && day[7] <= '9')
        text += std::to_string(core::fullYear((day[6] - '0') * 10 + (day[7] - '0')));
    return text;
}

// Display 415 shows the date kept at index 0, while the month and year charts search from index 1.
ChartTitle detailTitle(const ChartTraits& traits, const ChartData& data, const core::EvaluationPeriod& period) {
    switch (traits.display) {
    case 415:
        return {data.positionName, "Aktuelle Anzeige: " + std::string(firstCharacters(data.dayTexts[0], 8))};
    case 417:
        return {data.positionName, monthTitle(data)};
    case 418:
        return {data.positionName, yearTitle(data)};
    default:
        return {data.positionName, core::periodText(period) + std::string(detailView(traits.display))};
    }
}

} // namespace

ChartTitle chartTitle(const ChartTraits& traits, const ChartData& data, const core::EvaluationPeriod& period) {
    switch (traits.group) {
    case ChartGroup::priceOverview:
        if (traits.display == 400)
            return {"Börsenkurs", "Aktueller Tag"};
        return {traits.display == 401 ? "Differenz absolut" : "Differenz in Prozent", " "};
    case ChartGroup::detail:
        return detailTitle(traits, data, period);
    case ChartGroup::quickInfo:
        return {std::string(quickInfoTitle(traits.display)), core::periodText(period)};
    }
    return {};
}

// Slot 12 starts at offset 24 and gives "PS"; slot 0 reads "b " and gives "b". The range check
// comes first because a negative slot would turn into a huge offset.
std::string_view signCode(int slot) {
    if (slot < 0 || slot >= 15)
        return {};
    std::string_view code = kSignCodes.substr(static_cast<std::size_t>(slot) * 2, 2);
    return code.back() == ' ' ? code.substr(0, 1) : code;
}

// Counts lead bytes and skips continuation bytes, so the cut never splits a character. "Müller"
// with count 2 stops at the first l, byte 3, and gives "Mü". A shorter text comes back whole.
std::string_view firstCharacters(std::string_view utf8, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80;
        if (!continuation && characters++ == count)
            return utf8.substr(0, i);
    }
    return utf8;
}

// `last` is capped at the array's end, but `first` is not checked and must not be negative.
std::string_view firstDayText(const ChartData& data, int first, int last) {
    for (int i = first; i <= last && i < static_cast<int>(kValueCount); ++i)
        if (!data.dayTexts[static_cast<std::size_t>(i)].empty())
            return data.dayTexts[static_cast<std::size_t>(i)];
    return {};
}

} // namespace charts
