/*
 * Decides from the print kind and the chart on display whether a run prints a chart or a list, and
 * finds the title for it. printTitle asks printsChart first, the same test the print run uses to
 * choose the drawing code, so title and pages agree.
 */
#include "printing/print_kinds.h"

#include <array>
#include <utility>

namespace printing {
namespace {

// Goes from the particular to the general: the table, then 424 and 425, then the rest of 420 to
// 429. The range test must come last, as it also covers 420, which has its own title. It is left
// with 423, 426, 427 and 429.
std::optional<std::string> chartTitle(int chartDisplay) {
    static constexpr std::array<std::pair<int, const char*>, 16> kCharts{{
        {400, "Kurse grafisch"},
        {401, "Differenz grafisch"},
        {402, "Differenz in % grafisch"},
        {410, "Höchststände grafisch"},
        {411, "Tiefststände grafisch"},
        {412, "Höchste Gewinne grafisch"},
        {413, "Höchste Verluste grafisch"},
        {414, "Höchste Gewinne/Verluste grafisch"},
        {415, "Aktuelle Anzeige grafisch"},
        {416, "Zeichenstatistik grafisch"},
        {417, "Monatsstatistik grafisch"},
        {418, "Jahresstatistik grafisch"},
        {420, "Höchststände grafisch"},
        {421, "Tiefststände grafisch"},
        {422, "Mittlere Werte grafisch"},
        {428, "Letzter Wert grafisch"},
    }};
    for (const auto& [number, title] : kCharts)
        if (number == chartDisplay)
            return title;
    if (chartDisplay == 424 || chartDisplay == 425)
        return "Kursdifferenz grafisch";
    if (chartDisplay >= 420 && chartDisplay <= 429)
        return "Anzahl Einträge grafisch";
    return std::nullopt;
}

} // namespace

// Each kind accepts its own band of chart numbers. Kind 301 with chart 411 gives false and prints
// its list; chart 0 lies in no band.
bool printsChart(int printKind, int chartDisplay) {
    if (printKind == kind::kPriceOverview)
        return chartDisplay >= 400 && chartDisplay <= 402;
    if (printKind == kind::kSinglePrices)
        return chartDisplay >= 410 && chartDisplay <= 418;
    if ((printKind >= 311 && printKind <= 319) || printKind == 329)
        return chartDisplay >= 420 && chartDisplay <= 429;
    return false;
}

// A kind found nowhere, such as 321, gives no title, and printRun then shows the printer line
// instead.
std::optional<std::string> printTitle(int printKind, int chartDisplay) {
    if (printsChart(printKind, chartDisplay))
        return chartTitle(chartDisplay);
    // Reached only when no chart applies, so these kinds are named by their chart while one of 420
    // to 429 is shown.
    if ((printKind >= 311 && printKind <= 319) || printKind == 329)
        return "QuickInfo";
    static constexpr std::array<std::pair<int, const char*>, 20> kTitles{{
        {300, "Übersicht Positionen"},
        {301, "Übersicht Kurse"},
        {302, "Einzelne Kurse"},
        {303, "Kurseingaben"},
        {304, "Gesamtinfo für 1 Position"},
        {320, "Alle Depots"},
        {322, "Einzelner Depot-Eintrag"},
        {323, "Ankaufliste"},
        {324, "An- Verkaufliste"},
        {325, "Bestandsliste"},
        {453, "Überweisungsformular "},
        {454, "Nachnahmeformular "},
        {455, "Bankverbindungen "},
        {501, "Adressen "},
        {502, "Adressen "},
        {506, "Adressen "},
        {507, "Adressen "},
        {508, "Adressen "},
        {509, "Adressen "},
        {510, "Adressen "},
    }};
    for (const auto& [number, title] : kTitles)
        if (number == printKind)
            return title;
    return std::nullopt;
}

} // namespace printing
