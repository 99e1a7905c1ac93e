#pragma once
// Runs the whole program on the headless host against a fresh program directory, for end-to-end tests.

#include "program_directory.h"

#include "platform/clock.h"
#include "platform/host.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct ScriptResult {
    int exitStatus = 0;
    std::string transcript;
    // On the Qt host: the dump lines as the screen reported them, with " at x y w h", " overflow", ...
    std::vector<std::string> screenLines;
    std::vector<std::string> lines() const;
    bool contains(std::string_view line) const; // a whole transcript line
};

// Lines that bring a fresh program directory past the start-up (the password definition), for scripts that
// test something else.
extern const char* const kFreshStart;
// Lines that pass the start-up password prompt of a directory that kFreshStart has been run on.
extern const char* const kRestart;

// Where a script runs: on the headless host, or on real windows of the Qt host with every line sent as real
// input. The environment variable TICKORA_TEST_HOST=qt makes the Qt host the default, so that the same
// end-to-end tests check both hosts.
enum class TestHost { headless, qt };
TestHost defaultTestHost();

// Creates the QApplication of the test program when there is none; it lives until the process ends.
void ensureQtApplication();

// Runs `script` (lines separated by '\n') with today's date fixed. On the Qt host the transcript is given back
// as the headless host writes it: what the screen adds to dumps is taken off each line (see screenLines), and
// a control that the screen shows otherwise than the model does (hidden, or shown while the model hides it) is
// an error of the run, thrown as std::runtime_error.
ScriptResult runScript(const ProgramDirectory& dir, std::string_view script, std::string_view today = "17.12.2026",
                       TestHost host = defaultTestHost());

// The Qt part of runScript, for any program (the installer, say).
ScriptResult runOnScreen(platform::Application& app, std::string_view script, const platform::Clock& clock);

} // namespace testing_support
