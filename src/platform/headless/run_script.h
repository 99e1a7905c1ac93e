#pragma once
// Scripted runs: tickorax --dir DIR --script FILE [--today DD.MM.YYYY] runs the program on the headless host.

#include "platform/clock.h"
#include "platform/host.h"

#include <filesystem>
#include <ostream>
#include <string_view>

namespace platform {

struct ScriptRunOptions {
    const Clock* clock = nullptr; // nullptr: the system clock
    Size screen{1024, 768};
};

// Runs the application with the script's input and writes the transcript. Returns 0 when the script ran to
// its end, 3 after an error (unreadable script, bad line, failed action), which the transcript names.
int runScript(const std::filesystem::path& script, std::ostream& transcript, Application& app,
              const ScriptRunOptions& options = {});
int runScriptText(std::string_view script, std::ostream& transcript, Application& app,
                  const ScriptRunOptions& options = {});

} // namespace platform
