#include "platform/headless/run_script.h"

#include "platform/headless/headless_host.h"
#include "platform/headless/script_runner.h"
#include "platform/headless/transcript.h"

#include <fstream>
#include <sstream>

namespace platform {

int runScriptText(std::string_view script, std::ostream& transcript, Application& app,
                  const ScriptRunOptions& options) {
    ParsedScript parsed = parseScript(script);
    if (parsed.errorLine != 0) {
        transcript << errorLine(parsed.errorLine, parsed.error) << '\n';
        return 3;
    }
    SystemClock systemClock;
    const Clock& clock = options.clock ? *options.clock : systemClock;
    ScriptRunner runner(std::move(parsed.lines), transcript);
    HeadlessHost host(runner, clock, options.screen);
    app.run(host);
    runner.programEnded();
    return runner.exitStatus();
}

int runScript(const std::filesystem::path& script, std::ostream& transcript, Application& app,
              const ScriptRunOptions& options) {
    std::ifstream in(script, std::ios::binary);
    std::ostringstream text;
    if (in)
        text << in.rdbuf();
    if (!in) {
        transcript << errorLine(0, "cannot read the script " + script.string()) << '\n';
        return 3;
    }
    return runScriptText(text.str(), transcript, app, options);
}

} // namespace platform
