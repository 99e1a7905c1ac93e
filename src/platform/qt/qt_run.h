#pragma once
// Starting the program on the Qt host:
//   runQtApplication(argc, argv, app, {clock})                        the interactive program
//   runQtApplication(argc, argv, app, {clock, scriptFile, &std::cout}) a script on real windows (--qt);
//                                                                     "shot <file.png>" grabs the active window
// Without a display (neither DISPLAY nor WAYLAND_DISPLAY set) Qt runs on its offscreen platform.

#include "platform/clock.h"
#include "platform/host.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>

namespace platform::qt {

struct QtRunOptions {
    const Clock* clock = nullptr;                // nullptr: the system clock
    std::optional<std::filesystem::path> script; // run this script instead of taking real input
    std::ostream* transcript = nullptr;          // where a script's transcript goes (required with a script)
};

// Chooses the offscreen platform when there is no display and no platform was asked for.
void prepareQtEnvironment();

// Creates the QApplication when there is none yet, sets up the fonts and style, and runs the program.
// Returns the program's exit code, or with a script the script's status (0 ran to its end, 3 error).
int runQtApplication(int& argc, char** argv, Application& app, const QtRunOptions& options = {});

// A script given as text on real windows, in a QApplication that exists already (tests); the status as above.
int runQtScriptText(std::string_view script, std::ostream& transcript, Application& app, const Clock& clock);

} // namespace platform::qt
