/*
 * Writes a record number behind the marker of a list line and reads it back.
 */
#include "core/list_line.h"

#include <charconv>

namespace core {

void appendRecordNumber(std::string& line, int number) {
    line += kRecordMarker;
    // Room for the longest int, "-2147483648" with 11 characters, so to_chars cannot fail.
    char digits[12];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
    line.append(digits, end);
}

int recordNumberOfLine(std::string_view line) {
    const auto marker = line.find(kRecordMarker);
    if (marker == std::string_view::npos)
        return 0;
    const char* first = line.data() + marker + kRecordMarker.size();
    int number = 0;
    const auto [end, error] = std::from_chars(first, line.data() + line.size(), number);
    // Missing digits or an overflow give 0.
    return error == std::errc{} && end != first ? number : 0;
}

} // namespace core
