#include "printing/list_columns.h"

namespace printing {
namespace {

// Lines are read no further than this, as list lines never get longer.
constexpr std::size_t kScanLimit = 300;

} // namespace

std::string columnOfLine(int column, std::string_view line) {
    line = line.substr(0, kScanLimit);
    if (column <= 0) {
        const std::size_t bar = line.find("| ");
        if (bar == std::string_view::npos)
            return std::string(line);
        return std::string(line.substr(0, bar == 0 ? 0 : bar - 1));
    }
    // Separators are the bars; the end of the line closes the last column.
    std::size_t separator = std::string_view::npos;
    std::size_t from = 0;
    for (int seen = 0; seen < column; ++seen) {
        separator = line.find('|', from);
        if (separator == std::string_view::npos)
            return {};
        from = separator + 1;
    }
    const std::size_t begin = separator + 2;
    if (begin > line.size())
        return {};
    const std::size_t next = line.find('|', begin);
    if (next == std::string_view::npos)
        return std::string(line.substr(begin));
    const std::size_t end = next > begin ? next - 1 : begin;
    return std::string(line.substr(begin, end - begin));
}

void blankLeadingUnderscores(std::string& text, std::size_t length) {
    for (std::size_t i = 0; i < text.size() && i < length && text[i] == '_'; ++i)
        text[i] = ' ';
}

std::string_view cutAtTab(std::string_view text) {
    return text.substr(0, text.find('\t'));
}

} // namespace printing
