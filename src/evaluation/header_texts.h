#pragma once
// The line under the title of every evaluation screen and printout: the selected type. The period line is
// core::periodText.

#include <string>
#include <string_view>

namespace evaluation {

// "Ausgewählter Typ: " and the name of the type the filter names ("Aktie" for "AKT"), or "Alle Typen".
std::string selectedTypeText(std::string_view typeFilter);

} // namespace evaluation
