#pragma once
// Scripted runs: tickorax --dir DIR --script FILE [--today DD.MM.YYYY] runs the program on the headless host.

#include "platform/clock.h"
#include "platform/headless/script.h"
#include "platform/host.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptRunOptions {
    const Clock* clock = nullptr; // nullptr: the system clock
    Size screen{1024, 768};       // the environment variable TICKORA_SCREEN ("1024x348") overrides it
};

// Reads and parses a script file, or parses a script given as text; on failure writes the error line to the
// transcript and returns nullopt (the run then exits with status 3).
std::optional<std::vector<ScriptLine>> loadScript(const std::filesystem::path& script, std::ostream& transcript);
std::optional<std::vector<ScriptLine>> parseScriptText(std::string_view text, std::ostream& transcript);

// The screen size of a scripted run: TICKORA_SCREEN when it reads "<width>x<height>", else the given one.
Size scriptScreen(Size fallback);

// Runs the application with the script's input and writes the transcript. Returns 0 when the script ran to
// its end, 3 after an error (unreadable script, bad line, failed action), which the transcript names.
int runScript(const std::filesystem::path& script, std::ostream& transcript, Application& app,
              const ScriptRunOptions& options = {});
int runScriptText(std::string_view script, std::ostream& transcript, Application& app,
                  const ScriptRunOptions& options = {});

} // namespace platform
