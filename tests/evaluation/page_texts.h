#pragma once
// The texts of a page the recording printer kept, in the order they were printed.

#include "platform/headless/recording_printer.h"

#include <string>
#include <variant>
#include <vector>

namespace evaluation::test {

inline std::vector<std::string> pageTexts(const std::vector<platform::DrawRecord>& page) {
    std::vector<std::string> texts;
    for (const auto& record : page)
        if (const auto* text = std::get_if<platform::TextRecord>(&record))
            texts.push_back(text->text);
    return texts;
}

} // namespace evaluation::test
