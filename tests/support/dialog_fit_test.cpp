// Every dialog of the program on the Qt host, filled with the widest texts it takes: no text may overflow its
// control or list column, none may be too faint to read against its background (4.5:1), no control may reach
// beyond its dialog. The cases come from the subsystems' tables
// (tests/<subsystem>/dialog_fits.cpp); dialog_fit.h tells how to add one.
#include "dialog_fit.h"
#include "script_fixture.h"

#include "platform/clock.h"
#include "platform/headless/transcript.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/qt_host.h"

#include <QApplication>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::FitCase;

// With TICKORA_FIT_SHOTS=DIR each case leaves an image of its dialog in DIR/<case>.png, to be looked at.
std::string shotFile(const FitCase& c) {
    const char* dir = std::getenv("TICKORA_FIT_SHOTS");
    return dir && *dir ? std::string(dir) + "/" + c.name + ".png" : std::string();
}

// The dialog open at the end of a transcript: the last one opened ("open NAME ...") and not ended ("end NAME ...").
std::string openDialog(const testing_support::ScriptResult& result) {
    std::vector<std::string> open;
    for (const std::string& line : result.lines()) {
        std::istringstream words(line);
        std::string verb;
        std::string name;
        words >> verb >> name;
        if (verb == "open")
            open.push_back(name);
        else if (verb == "end" && !open.empty() && open.back() == name)
            open.pop_back();
    }
    return open.empty() ? std::string() : open.back();
}

// The dump lines of the open dialog as the screen shows them.
std::vector<std::string> shownByScript(const FitCase& c) {
    testing_support::ProgramDirectory dir;
    if (c.prepare)
        c.prepare(dir);
    const std::string shot = shotFile(c);
    const std::string script = c.script + (shot.empty() ? "" : "shot " + shot + "\n") + "dump\n";
    const auto result = c.run ? c.run(dir, script)
                              : testing_support::runScript(dir, script, "17.12.2026", testing_support::TestHost::qt);
    const std::string dialog = c.name.substr(0, c.name.find('_'));
    EXPECT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_EQ(openDialog(result), dialog) << result.transcript;
    return result.screenLines;
}

std::vector<std::string> shownByTemplate(const FitCase& c) {
    testing_support::ensureQtApplication();
    platform::FixedClock clock{{17, 12, 2026}};
    platform::qt::QtHost host(clock);
    platform::Dialog dialog(host, c.templ(), nullptr);
    platform::qt::DialogWidget widget(dialog, nullptr, [] { return platform::Rect{0, 0, 1024, 768}; });
    dialog.start();
    c.fill(dialog);
    widget.syncAll();
    widget.show();
    QApplication::processEvents();
    if (const std::string shot = shotFile(c); !shot.empty())
        widget.grab().save(QString::fromStdString(shot));
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < dialog.controls().size(); ++i) {
        // The dump lines a script's "dump" writes on the Qt host.
        const auto shownLine = [&](int line) { return std::string(widget.lineOverflows(i, line) ? " overflow" : ""); };
        for (std::string& line : platform::dumpControl(dialog.controls()[i], widget.shownState(i), shownLine))
            lines.push_back(std::move(line));
    }
    return lines;
}

class DialogFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(DialogFit, EveryTextFitsAndEveryControlLiesInsideTheDialog) {
    const FitCase& c = GetParam();
    const std::vector<std::string> lines = c.templ ? shownByTemplate(c) : shownByScript(c);
    ASSERT_FALSE(lines.empty()) << "nothing was dumped";
    for (const std::string& line : lines) {
        EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr(" overflow")));
        EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr(" faint")));
        EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr(" outside")));
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogFit, ::testing::ValuesIn(testing_support::fitCases()),
                         [](const ::testing::TestParamInfo<FitCase>& param) { return param.param.name; });

} // namespace
