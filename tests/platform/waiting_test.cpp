// The services a program uses while it waits for something other than input: timers, started programs, and
// the drives a script changes.

#include "platform/headless/run_script.h"
#include "platform/host.h"
#include "program_directory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

using namespace platform;

namespace {

// A modeless window that waits for "&Ok"; `work` runs before the wait.
struct WaitingApp : Application {
    std::function<void(Host&)> work;

    int run(Host& host) override {
        DialogTemplate t{"WAIT", "Warten", 0, 0, 100, 40, "Helv", 8, {}, {{kIdOk, ControlKind::DefPushButton, "&Ok"}}};
        bool done = false;
        Dialog* box = host.createModeless(
            t,
            [&done](Dialog&, const Message& m) {
                done = done || (m.kind == MessageKind::Command && m.controlId == kIdOk);
                return true;
            },
            nullptr);
        if (work)
            work(host);
        while (!done && !host.ending())
            host.waitForInput();
        host.destroyModeless(box);
        return 0;
    }
};

std::string run(WaitingApp& app, std::string_view script) {
    std::ostringstream out;
    FixedClock clock({5, 3, 1993});
    EXPECT_EQ(runScriptText(script, out, app, {&clock}), 0) << out.str();
    return out.str();
}

TEST(Waiting, ScriptLinesWaitWhileATimerRuns) {
    WaitingApp app;
    int ticks = 0;
    app.work = [&](Host& host) {
        int timer = 0;
        timer = host.setTimer(5, [&] {
            if (++ticks == 3)
                host.killTimer(timer); // from its own procedure
        });
        while (ticks < 3 && !host.ending())
            host.waitForInput();
        host.transcript("ticks " + std::to_string(ticks));
    };
    // Were the line taken while the timer runs, the window would end before the third tick.
    EXPECT_EQ(run(app, "click 1\n"), "open WAIT \"Warten\"\nticks 3\nend WAIT 0\n");
    EXPECT_EQ(ticks, 3);
}

TEST(Waiting, InsertChangesTheDirectoryOfADrive) {
    WaitingApp app;
    std::string seen;
    app.work = [&](Host& host) {
        host.waitForInput(); // the insert line; drive A may already stand for a mounted medium before it
        const Drive* drive = host.drives().find('A');
        seen = drive ? drive->root.string() : "(not mapped)";
    };
    run(app, "insert a /media/Meine Diskette\nclick 1\n");
    EXPECT_EQ(seen, "/media/Meine Diskette");
}

TEST(Waiting, StartedProgramsGetTheirArgumentsAsGivenAndAreWaitedFor) {
    testing_support::ProgramDirectory dir;
    const auto out = dir.file("args");
    WaitingApp app;
    bool ended = false;
    app.work = [&](Host& host) {
        // Slow enough that a wait that does not wait would find no file.
        auto process = host.startProgram(
            "/bin/sh", {"-c", "sleep 0.2; printf '%s|' \"$@\" > \"$0\"", out.string(), "zwei Wörter", "$HOME;x"});
        ASSERT_TRUE(process);
        const int timer = host.setTimer(20, [&] { ended = !process->running(); });
        while (!ended && !host.ending())
            host.waitForInput();
        host.killTimer(timer);
    };
    const std::string transcript = run(app, "click 1\n");
    EXPECT_TRUE(ended);
    EXPECT_EQ(dir.read("args"), "zwei Wörter|$HOME;x|");
    EXPECT_NE(transcript.find("start \"/bin/sh\" \"-c\""), std::string::npos) << transcript;
}

TEST(Waiting, AProgramThatCannotBeStartedIsReported) {
    EXPECT_FALSE(ChildProcess::start("/nonexistent/program", {}));
}

} // namespace
