#pragma once
// Shared pieces of the position dialog tests: file bytes, transcript lines and a host that runs one dialog
// with actions given by the test.

#include "dialog_run.h"
#include "platform/headless/transcript.h"
#include "positions/position_file.h"
#include "resources/string_table.h"
#include "script_fixture.h"
#include "shell/application.h"
#include "ui/dialog_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace positions::test {

// A price entry: six-character date, eight-digit price, two-character sign.
inline std::string entry(const char* date, const char* price = "00001000", const char* sign = "  ") {
    return std::string(date) + price + sign;
}

inline std::string positionBytes(const std::vector<PositionRecord>& records) {
    std::string bytes;
    for (const PositionRecord& record : records) {
        std::array<char, kPositionRecordSize> raw{};
        encodePosition(record, raw);
        bytes.append(raw.data(), raw.size());
    }
    return bytes;
}

inline std::string warningLine(std::string_view text) {
    return platform::boxLine(platform::BoxIcon::Warning, ui::kWarningCaption, text, platform::BoxResult::Ok);
}
inline std::string warningLine(int id) {
    return warningLine(resources::loadString(id));
}
inline std::string informationLine(std::string_view text) {
    return platform::boxLine(platform::BoxIcon::Information, ui::kInformationCaption, text, platform::BoxResult::Ok);
}
inline std::string informationLine(int id) {
    return informationLine(resources::loadString(id));
}
inline std::string questionLine(bool ok) {
    return platform::boxLine(platform::BoxIcon::Question, ui::kQuestionCaption, resources::loadString(501),
                             ok ? platform::BoxResult::Ok : platform::BoxResult::Cancel);
}

// Runs dialogs on the headless host; each loop point of a dialog takes the next queued action.
using DialogTest = testing_support::DialogRun;

} // namespace positions::test
