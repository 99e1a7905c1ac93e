#pragma once
// Reading the address dialogs' lists and boxes from the transcript of a scripted run.

#include "platform/headless/transcript.h"
#include "resources/string_table.h"
#include "script_fixture.h"
#include "ui/dialog_services.h"

#include <string>
#include <vector>

namespace addresses::test {

// The items of the `occurrence`-th dump (0 first) of list `id`, as "[selected] text" with the text unquoted
// into its transcript form ("Meier\t| 10115 Berlin\t\x052" reads "Meier\\t| ...").
inline std::vector<std::string> dumpedItems(const testing_support::ScriptResult& result, int id, int occurrence = 0) {
    const std::string head = "control " + std::to_string(id) + " ";
    std::vector<std::string> items;
    int seen = -1;
    bool inside = false;
    for (const std::string& line : result.lines()) {
        if (line.rfind(head, 0) == 0) {
            inside = ++seen == occurrence;
            continue;
        }
        if (!inside)
            continue;
        if (line.rfind("  item ", 0) != 0)
            break;
        const std::size_t quote = line.find('"');
        const bool selected = line.find(" selected ") != std::string::npos && line.find(" selected ") < quote;
        items.push_back((selected ? "> " : "") + line.substr(quote + 1, line.size() - quote - 2));
    }
    return items;
}

// A list line in its transcript form, with its hidden record number.
inline std::string shown(const std::string& text, int number) {
    const std::string quoted = platform::quoteText(text + "\t\x05" + std::to_string(number));
    return quoted.substr(1, quoted.size() - 2);
}

inline std::string warningLine(std::string_view text) {
    return platform::boxLine(platform::BoxIcon::Warning, ui::kWarningCaption, text, platform::BoxResult::Ok);
}
inline std::string warningLine(int id) {
    return warningLine(resources::loadString(id));
}
inline std::string informationLine(int id) {
    return platform::boxLine(platform::BoxIcon::Information, ui::kInformationCaption, resources::loadString(id),
                             platform::BoxResult::Ok);
}

} // namespace addresses::test
