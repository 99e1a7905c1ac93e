#pragma once
// Runs the whole program on the headless host against a fresh program directory, for end-to-end tests.

#include "program_directory.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct ScriptResult {
    int exitStatus = 0;
    std::string transcript;
    std::vector<std::string> lines() const;
    bool contains(std::string_view line) const; // a whole transcript line
};

// Lines that bring a fresh program directory past the start-up (the password definition), for scripts that
// test something else.
extern const char* const kFreshStart;
// Lines that pass the start-up password prompt of a directory that kFreshStart has been run on.
extern const char* const kRestart;

// Runs `script` (lines separated by '\n') with today's date fixed.
ScriptResult runScript(const ProgramDirectory& dir, std::string_view script, std::string_view today = "17.12.2026");

} // namespace testing_support
