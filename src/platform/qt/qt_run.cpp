#include "platform/qt/qt_run.h"

#include "platform/headless/script_runner.h"
#include "platform/headless/transcript.h"
#include "platform/qt/font_mapping.h"
#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

namespace platform::qt {
namespace {

int runWithScript(Application& app, const Clock& clock, const std::filesystem::path& file, std::ostream& out) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in)
        text << in.rdbuf();
    if (!in) {
        out << errorLine(0, "cannot read the script " + file.string()) << '\n';
        return 3;
    }
    ParsedScript parsed = parseScript(text.str());
    if (parsed.errorLine != 0) {
        out << errorLine(parsed.errorLine, parsed.error) << '\n';
        return 3;
    }
    ScriptRunner runner(std::move(parsed.lines), out);
    QtHost host(clock, &runner);
    runner.setShotHandler(
        [&host](Dialog* active, MainWindow*, const std::filesystem::path& png) { return host.shot(active, png); });
    app.run(host);
    runner.programEnded();
    return runner.exitStatus();
}

} // namespace

void prepareQtEnvironment() {
    const auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    if (!set("QT_QPA_PLATFORM") && !set("DISPLAY") && !set("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

int runQtApplication(int& argc, char** argv, Application& app, const QtRunOptions& options) {
    prepareQtEnvironment();
    std::unique_ptr<QApplication> own;
    if (!QApplication::instance())
        own = std::make_unique<QApplication>(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    registerFontFaces();

    SystemClock systemClock;
    const Clock& clock = options.clock ? *options.clock : systemClock;
    if (options.script) {
        std::ostream& out = options.transcript ? *options.transcript : std::cout;
        return runWithScript(app, clock, *options.script, out);
    }
    QtHost host(clock);
    return app.run(host);
}

} // namespace platform::qt
