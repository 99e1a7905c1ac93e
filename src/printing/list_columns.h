#pragma once
// Taking list-box lines apart for printing.

#include <string>
#include <string_view>

namespace printing {

// Column n of a list line whose columns are separated by TAB, '|' and a blank. Column 0 ends in front of
// the TAB before the first "| "; a line without "| " is one column. A column beyond the last is empty.
std::string columnOfLine(int column, std::string_view line);

// Turns the '_' at the start of `text` into blanks, stopping at the first other character or after `length`
// characters. Lists pad numbers with '_' so that they line up on screen; paper shows blanks.
void blankLeadingUnderscores(std::string& text, std::size_t length);

// `text` up to its first TAB.
std::string_view cutAtTab(std::string_view text);

} // namespace printing
