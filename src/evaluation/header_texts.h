#pragma once
// The lines that head every evaluation screen, printout and chart: the selected type and the period.

#include "core/dates.h"

#include <string>
#include <string_view>

namespace evaluation {

// "Ausgewählter Typ: " and the name of the type the filter names ("Aktie" for "AKT"), or "Alle Typen".
std::string selectedTypeText(std::string_view typeFilter);

// "Zeitraum:  01.01.1980 -  31.12.2079": day and month with two digits, the full year.
std::string periodText(const core::EvaluationPeriod& period);

} // namespace evaluation
