#pragma once
// The lines of a block of lines as strings, to compare with expected lines.

#include "core/text_lines.h"

#include <string>
#include <vector>

inline std::vector<std::string> linesOf(const core::TextLines& lines) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        out.emplace_back(lines[i]);
    return out;
}
