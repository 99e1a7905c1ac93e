/*
 * Runs an application on the headless host with input from a script. The script is parsed
 * completely before anything starts, so a bad line on the last row still keeps the application
 * from running; the error goes to the transcript and the status is 3. Both entry points differ
 * only in where the text comes from and meet in run(), which wires clock, runner and host
 * together.
 */
#include "platform/headless/run_script.h"

#include "platform/headless/headless_host.h"
#include "platform/headless/script_runner.h"
#include "platform/headless/transcript.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

int run(std::vector<ScriptLine> lines, std::ostream& transcript, Application& app, const ScriptRunOptions& options) {
    // Declared first because the host keeps a reference to the clock; the same holds for the
    // runner, which has to outlive the host.
    SystemClock systemClock;
    const Clock& clock = options.clock ? *options.clock : systemClock;
    ScriptRunner runner(std::move(lines), transcript);
    HeadlessHost host(runner, clock, scriptScreen(options.screen));
    // The runner needs the host's drives and client area, but the host needs the runner to be
    // constructed, so these are handed over afterwards and before app.run.
    runner.setDrives(&host.drives());
    runner.setMainClient([&host] { return host.mainWindowClientRect(); });
    app.run(host);
    runner.programEnded();
    // The status is the runner's, not a result of app.run.
    return runner.exitStatus();
}

} // namespace

Size scriptScreen(Size fallback) {
    const char* env = std::getenv("TICKORA_SCREEN");
    if (!env)
        return fallback;
    std::string_view text = env;
    auto x = text.find('x');
    Size size;
    if (x == std::string_view::npos)
        return fallback;
    // Each number has to fill its side of the 'x' completely: "1024x348" is accepted, while
    // "1024x", "1024 x348" and "1024x348px" give the fallback. from_chars accepts a minus sign,
    // hence the test for positive values.
    auto [wEnd, wError] = std::from_chars(text.data(), text.data() + x, size.width);
    auto [hEnd, hError] = std::from_chars(text.data() + x + 1, text.data() + text.size(), size.height);
    bool ok = wError == std::errc{} && hError == std::errc{} && wEnd == text.data() + x &&
              hEnd == text.data() + text.size() && size.width > 0 && size.height > 0;
    return ok ? size : fallback;
}

std::optional<std::vector<ScriptLine>> parseScriptText(std::string_view text, std::ostream& transcript) {
    ParsedScript script = parseScript(text);
    // Line numbers start at 1, so 0 means that no error was found.
    if (script.errorLine != 0) {
        transcript << errorLine(script.errorLine, script.error) << '\n';
        return std::nullopt;
    }
    return std::move(script.lines);
}

std::optional<std::vector<ScriptLine>> loadScript(const std::filesystem::path& script, std::ostream& transcript) {
    std::ifstream in(script, std::ios::binary);
    std::ostringstream text;
    if (in)
        text << in.rdbuf();
    // Tests whether the file opened. An empty file sets the failure state of text, not of in, and
    // so passes as a script without lines.
    if (!in) {
        transcript << errorLine(0, "cannot read the script " + script.string()) << '\n';
        return std::nullopt;
    }
    return parseScriptText(text.str(), transcript);
}

int runScriptText(std::string_view script, std::ostream& transcript, Application& app,
                  const ScriptRunOptions& options) {
    auto lines = parseScriptText(script, transcript);
    return lines ? run(std::move(*lines), transcript, app, options) : 3;
}

int runScript(const std::filesystem::path& script, std::ostream& transcript, Application& app,
              const ScriptRunOptions& options) {
    auto lines = loadScript(script, transcript);
    return lines ? run(std::move(*lines), transcript, app, options) : 3;
}

} // namespace platform
