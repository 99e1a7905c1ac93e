#pragma once
// Tables of end-to-end cases: files before a run, the script, transcript lines expected, files after it.

#include "script_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

struct ScriptCase {
    const char* title;
    std::vector<std::pair<std::string, std::string>> files;                // before the run
    std::string script;                                                    // after the start-up and `opening`
    std::vector<std::string> lines;                                        // expected in the transcript
    std::vector<std::pair<std::string, std::optional<std::string>>> after; // bytes, or nothing for "gone"
};

// Runs each case in a fresh program directory: the start-up, then `opening` (the way into the dialog under
// test), then the case's script.
inline void runCases(const std::vector<ScriptCase>& cases, std::string_view opening = {}) {
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.title);
        ProgramDirectory dir;
        for (const auto& [name, bytes] : c.files)
            dir.write(name, bytes);
        const auto result = runScript(dir, std::string(kFreshStart).append(opening).append(c.script));
        EXPECT_EQ(result.exitStatus, 0) << result.transcript;
        for (const std::string& line : c.lines)
            EXPECT_TRUE(result.contains(line)) << line << "\n" << result.transcript;
        for (const auto& [name, bytes] : c.after) {
            EXPECT_EQ(dir.exists(name), bytes.has_value()) << name;
            if (bytes) {
                EXPECT_EQ(dir.read(name), *bytes) << name;
            }
        }
    }
}

} // namespace testing_support
