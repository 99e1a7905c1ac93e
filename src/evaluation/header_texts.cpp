#include "evaluation/header_texts.h"

#include "core/type_names.h"

namespace evaluation {
namespace {

std::string twoDigits(int number) {
    return (number >= 0 && number < 10 ? "0" : "") + std::to_string(number);
}

std::string dayText(const core::CalendarDay& day) {
    return twoDigits(day.day) + "." + twoDigits(day.month) + "." + twoDigits(day.year);
}

} // namespace

std::string selectedTypeText(std::string_view typeFilter) {
    std::string text = "Ausgewählter Typ: ";
    for (const std::string_view name : core::typeNames) {
        if (core::typeCode(name) == typeFilter)
            return text.append(name.substr(4));
    }
    return text + "Alle Typen";
}

std::string periodText(const core::EvaluationPeriod& period) {
    return "Zeitraum:  " + dayText(period.from) + " -  " + dayText(period.to);
}

} // namespace evaluation
