#pragma once
// List lines that stand for records end with a tab, the character 5 and the 1-based record number, hidden
// behind the list's tab stops; columns inside a line are separated by a tab and "| ".

#include <string>
#include <string_view>

namespace core {

inline constexpr std::string_view kColumnSeparator = "\t| ";
inline constexpr std::string_view kRecordMarker = "\t\x05";

// Appends the hidden record number.
void appendRecordNumber(std::string& line, int number);

// The number behind the first tab followed by the character 5; 0 when the line carries none.
int recordNumberOfLine(std::string_view line);

} // namespace core
