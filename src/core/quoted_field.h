#pragma once

#include <string>
#include <string_view>

namespace core {

// A field of a delimited text file in double quotes, each quote inside doubled, as spreadsheets and word
// processors read it.
inline void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// `text` as it is, or quoted when it holds one of `special`.
inline void appendField(std::string& out, std::string_view text, std::string_view special) {
    if (text.find_first_of(special) == std::string_view::npos)
        out.append(text);
    else
        appendQuoted(out, text);
}

} // namespace core
