#pragma once
// The cells of the evaluation list printouts: a column's text on the current print line.

#include "printing/list_columns.h"
#include "printing/print_primitives.h"
#include "printing/print_run.h"

#include <string>
#include <string_view>

namespace evaluation {

// `text` in normal print `inches` right of the left start, by default after a separator line.
inline void printCell(double inches, std::string_view text, bool separator = true) {
    printing::printText(printing::atInches(inches), printing::printState().currentY, text, printing::Role::normal,
                        separator);
}

// A list column with the '_' fill of its number turned into blanks.
inline std::string blankedFill(std::string text) {
    constexpr std::size_t kBlankLength = 500;
    printing::blankLeadingUnderscores(text, kBlankLength);
    return text;
}

} // namespace evaluation
