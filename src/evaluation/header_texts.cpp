/*
 * Builds a header text from a type filter: the matching type's name without its first four
 * characters, or "Alle Typen".
 */
#include "evaluation/header_texts.h"

#include "core/type_names.h"

namespace evaluation {

std::string selectedTypeText(std::string_view typeFilter) {
    std::string text = "Ausgewählter Typ: ";
    for (const std::string_view name : core::typeNames) {
        if (core::typeCode(name) == typeFilter)
            return text.append(name.substr(4));
    }
    return text + "Alle Typen";
}

} // namespace evaluation
