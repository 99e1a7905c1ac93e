#include "script_fixture.h"

#include "platform/clock.h"
#include "platform/headless/run_script.h"
#include "shell/application.h"

#include <sstream>
#include <stdexcept>

namespace testing_support {

const char* const kFreshStart = "type 104 Tickora-1\nclick 1\n";
const char* const kRestart = "type 402 Tickora-1\nclick 1\n";

std::vector<std::string> ScriptResult::lines() const {
    std::vector<std::string> out;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

bool ScriptResult::contains(std::string_view line) const {
    for (const std::string& candidate : lines())
        if (candidate == line)
            return true;
    return false;
}

ScriptResult runScript(const ProgramDirectory& dir, std::string_view script, std::string_view today) {
    std::string error;
    const auto clock = platform::makeClock(today, &error);
    if (!clock)
        throw std::runtime_error("bad date for the test clock: " + error);
    shell::TickoraApplication app{core::DataDir(dir.path())};
    platform::ScriptRunOptions options;
    options.clock = clock.get();
    std::ostringstream transcript;
    ScriptResult result;
    result.exitStatus = platform::runScriptText(script, transcript, app, options);
    result.transcript = transcript.str();
    return result;
}

} // namespace testing_support
