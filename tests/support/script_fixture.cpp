#include "script_fixture.h"

#include "platform/clock.h"
#include "platform/headless/run_script.h"
#include "platform/qt/qt_run.h"
#include "shell/application.h"

#include <QApplication>

#include <cstdlib>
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

TestHost defaultTestHost() {
    const char* host = std::getenv("TICKORA_TEST_HOST");
    return host && std::string_view(host) == "qt" ? TestHost::qt : TestHost::headless;
}

// One application for every run of the test program. It lives until the process ends: destroyed among the
// other statics it would go before fonts that Qt keeps in caches of its own.
void ensureQtApplication() {
    if (QApplication::instance())
        return;
    platform::qt::prepareQtEnvironment();
    static int argc = 1;
    static char name[] = "tickora_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // NOLINT: deliberately never deleted
}

namespace {

// Takes off a dump line what the screen added behind the closing quote of its text; a control line tells
// whether the screen agrees with the model on showing the control.
std::string modelLine(const std::string& line, std::vector<std::string>& drift) {
    const bool control = line.starts_with("control ");
    if (!control && !line.starts_with("  item "))
        return line;
    const auto quote = line.rfind('"');
    const std::string shown = line.substr(quote + 1);
    const std::string model = line.substr(0, quote + 1);
    if (control) {
        const bool modelShows = model.find(" visible ") != std::string::npos;
        const bool screenShows = shown.starts_with(" at ");
        if (modelShows != screenShows)
            drift.push_back(line);
    }
    return model;
}

} // namespace

ScriptResult runScript(const ProgramDirectory& dir, std::string_view script, std::string_view today, TestHost host) {
    std::string error;
    const auto clock = platform::makeClock(today, &error);
    if (!clock)
        throw std::runtime_error("bad date for the test clock: " + error);
    shell::TickoraApplication app{core::DataDir(dir.path())};
    if (host == TestHost::qt)
        return runOnScreen(app, script, *clock);
    std::ostringstream transcript;
    ScriptResult result;
    platform::ScriptRunOptions options;
    options.clock = clock.get();
    result.exitStatus = platform::runScriptText(script, transcript, app, options);
    result.transcript = transcript.str();
    return result;
}

ScriptResult runOnScreen(platform::Application& app, std::string_view script, const platform::Clock& clock) {
    ensureQtApplication();
    std::ostringstream transcript;
    ScriptResult result;
    result.exitStatus = platform::qt::runQtScriptText(script, transcript, app, clock);
    std::vector<std::string> drift;
    std::istringstream in(transcript.str());
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("control ") || line.starts_with("  item "))
            result.screenLines.push_back(line);
        result.transcript += modelLine(line, drift) + '\n';
    }
    if (!drift.empty())
        throw std::runtime_error("the screen does not show what the model shows: " + drift.front() + "\n" +
                                 transcript.str());
    return result;
}

} // namespace testing_support
