/*
 * Brings the program up on Qt and runs it in one of two ways. An interactive run hands the
 * application a plain QtHost; a scripted run goes through runLines, which ties a ScriptRunner, a
 * QtHost and a QtScriptInput together first. Both entry points set the style and fonts before a
 * host is built.
 */
#include "platform/qt/qt_run.h"

#include "platform/headless/run_script.h"
#include "platform/headless/script_runner.h"
#include "platform/qt/font_mapping.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_script_input.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdlib>
#include <iostream>
#include <memory>

namespace platform::qt {
namespace {

void prepareApplication() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    registerFontFaces();
}

// The host gets the runner when it is built, while the runner learns of the drives, input and
// client area afterwards, so this wiring must be complete before run. The program's own exit code
// is dropped in favour of the runner's status.
int runLines(Application& app, const Clock& clock, std::optional<std::vector<ScriptLine>> lines, std::ostream& out) {
    if (!lines)
        return 3;
    ScriptRunner runner(std::move(*lines), out);
    QtHost host(clock, &runner);
    runner.setDrives(&host.drives());
    QtScriptInput input(host);
    runner.setInput(input);
    host.setClickBoxes(true);
    runner.setShotHandler(
        [&host](Dialog* active, MainWindow*, const std::filesystem::path& png) { return host.shot(active, png); });
    runner.setMainClient([&host] { return host.mainWindowClientRect(); });
    app.run(host);
    runner.programEnded();
    return runner.exitStatus();
}

} // namespace

int runQtScriptText(std::string_view script, std::ostream& transcript, Application& app, const Clock& clock) {
    prepareApplication();
    return runLines(app, clock, parseScriptText(script, transcript), transcript);
}

void prepareQtEnvironment() {
    // A variable set to an empty string counts as not set.
    const auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    if (!set("QT_QPA_PLATFORM") && !set("DISPLAY") && !set("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

int runQtApplication(int& argc, char** argv, Application& app, const QtRunOptions& options) {
    prepareQtEnvironment();
    // Declared before any host, so it is destroyed after it: widgets must not outlive their
    // QApplication.
    std::unique_ptr<QApplication> own;
    if (!QApplication::instance())
        own = std::make_unique<QApplication>(argc, argv);
    prepareApplication();

    SystemClock systemClock;
    const Clock& clock = options.clock ? *options.clock : systemClock;
    if (options.script) {
        std::ostream& out = options.transcript ? *options.transcript : std::cout;
        return runLines(app, clock, loadScript(*options.script, out), out);
    }
    QtHost host(clock);
    return app.run(host);
}

} // namespace platform::qt
