/*
 * Runs small programs under the headless host, drives them with script text and compares the
 * transcript and exit status with expected ones. Script lines are handed out whenever a program
 * waits or pumps messages: in the main loop, in a modal dialog, or in a loop of its own. Actions
 * reach the program as commands and dialog messages, and the windows and boxes it opens are
 * written to the transcript in order. A script error is reported with its line number and gives
 * status 3; running out of lines is a normal end with status 0. The remaining tests call
 * ScriptRunner and the helper functions directly.
 */
#include "platform/headless/headless_host.h"
#include "platform/headless/run_script.h"
#include "platform/headless/script_runner.h"
#include "platform/headless/transcript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

using namespace platform;

namespace {

constexpr int kOpen = 10, kAsk = 11, kQuit = 12, kPrint = 13;

// A small program: a main window whose commands open a test dialog, ask a question, quit, or run a
// busy loop with a modeless abort box.
class TestApp : public Application {
public:
    // Results of the OUTER dialog in the order its calls returned. They stay readable after run()
    // has ended because the caller owns the app.
    std::vector<int> modalResults;

    // The window lives on this stack frame, so it is valid until runMainLoop returns. host_ must
    // be set before the loop starts, since every command handler goes through it.
    int run(Host& host) override {
        host_ = &host;
        MainWindow window(
            "TEST", {{"&Datei", {{kOpen, "&Öffnen\tF5"}, {kAsk, "&Fragen"}, {kQuit, "&Ende"}, {kPrint, "&Drucken"}}}},
            {{*parseKey("F5"), kOpen}});
        window.setCommandProc([this](MainWindow& w, int id) { command(w, id); });
        // The icon sits against the right edge of the client area: with a width of 1024 it starts
        // at 1024 - 32 = 992, the number in the "paint main" transcript.
        window.setPaintProc([](MainWindow&, Surface& s, const Rect& client) {
            s.drawBitmap(client.right - 32, 0, {32, 32, std::vector<Color>(32 * 32), "ICON"});
        });
        host.showMainWindow(window);
        return host.runMainLoop(window);
    }

private:
    // Borrowed from the caller of run(), not owned, and null until run() has started.
    Host* host_ = nullptr;

    // The order of the controls matters, because a full dump lists them in this order and not by
    // id. The 5 at the end of control 101 is its text limit: typing a, tab, bcdefg leaves a, tab,
    // bcd. The size of 200 by 100 is in dialog units and comes out as 300x162 in the paint
    // transcript.
    static DialogTemplate outerTemplate() {
        return {"OUTER",
                "Vorlage",
                0,
                0,
                200,
                100,
                "Helv",
                8,
                {},
                {{101, ControlKind::Edit, "", 5, 5, 50, 12, {.tabStop = true}, 5},
                 {102, ControlKind::ListBox, "", 5, 20, 50, 40, {.tabStop = true}},
                 {103, ControlKind::PushButton, "&Weiter", 60, 5, 40, 14},
                 {104, ControlKind::PushButton, "&Löschen", 60, 20, 40, 14},
                 {kIdOk, ControlKind::DefPushButton, "OK", 60, 35, 40, 14},
                 {105, ControlKind::CheckBox, "Haken", 60, 50, 40, 14, {.autoCheck = true}}}};
    }

    static DialogTemplate innerTemplate() {
        return {"INNER", "Innen", 0, 0, 100, 50, "Helv", 8, {}, {{kIdOk, ControlKind::DefPushButton, "OK"}}};
    }

    // One primitive of each kind, for the transcript of "paint".
    static void paintShapes(Surface& s) {
        // No pen has been selected yet, so the rectangle is expected with the default one, solid 1
        // in black. Each later shape uses whatever was selected last, so moving a select call
        // changes the transcript of the shapes after it.
        s.selectBrush({false, {255, 127, 127}});
        s.rectangle({0, 0, 300, 20});
        s.selectPen({PenStyle::Solid, 2, {0, 0, 128}});
        s.line({10, 30}, {40, 35});
        // A null brush: the ellipse is written with "brush null" and only its outline is drawn.
        s.selectBrush({true, {}});
        s.ellipse({5, 40, 25, 50});
        s.selectPen({PenStyle::Null, 1, {}});
        s.selectBrush({false, {127, 255, 255}});
        s.polygon({{1, 2}, {3, 4}, {5, 6}});
        s.selectFont({"Roman", 14, 8, 900, true, false});
        s.setBackgroundMode(BackgroundMode::Transparent);
        s.setTextAlign(HAlign::Right, VAlign::Top);
        // In transparent mode the transcript gives the text colour alone. The second text is
        // opaque and gets " on #fa0000" added, from the background colour 250,0,0.
        s.textOut(60, 70, "Kurs \"A\"");
        s.setBackgroundMode(BackgroundMode::Opaque);
        s.setBackgroundColor({250, 0, 0});
        s.setTextAlign(HAlign::Left, VAlign::Baseline);
        s.textOut(1, 2, "x");
    }

    // Handles the messages of OUTER; the value passed to end() is the number on the "end OUTER"
    // line and the result of runModal. The script's close arrives as a kIdCancel command although
    // the template has no such button, which is why that branch tests the id alone.
    bool outer(Dialog& d, const Message& m) {
        if (m.kind == MessageKind::Init) {
            d.setCaption("Test \"eins\"\tzwei"); // the open line shows the caption set here
            // The literal is split before the 1 because a C++ hex escape takes all hex digits that
            // follow, so "\x051" would be one character. Script text has no such problem: its \x
            // takes two digits, and a test selects this row with ALPHA\t\x051.
            d.addItem(102, "ALPHA\t\x05"
                           "1");
            d.addItem(102, "B\\eta \"x\"\r\n");
            return true;
        }
        if (m.kind == MessageKind::Paint) {
            paintShapes(*m.surface);
            return true;
        }
        if (m.kind != MessageKind::Command)
            return false;
        if (m.controlId == 103 && m.notification == Notification::Clicked) {
            // The call returns only when INNER has ended, while script lines go on being taken:
            // "click 1" then means the OK button of INNER, not the one of OUTER. The 7 comes back
            // here and is put into edit 101, where "dump 101" finds it.
            int result = host_->runModal(
                innerTemplate(),
                [](Dialog& inner, const Message& im) {
                    if (im.kind == MessageKind::Command && im.controlId == kIdOk)
                        inner.end(7);
                    return true;
                },
                &d);
            d.setText(101, std::to_string(result));
        } else if (m.controlId == 104 && m.notification == Notification::Clicked) {
            // With no answer in the script the box yields Cancel, so end() is not reached and the
            // dialog stays open.
            if (host_->messageBox(BoxIcon::Question, "Frage", "Wirklich löschen?", BoxButtons::OkCancel) ==
                BoxResult::Ok)
                d.end(1);
        } else if (m.controlId == kIdOk && m.notification == Notification::Clicked) {
            host_->messageBox(BoxIcon::Information, "Info", "Gesichert", BoxButtons::Ok);
            d.end(42);
        } else if (m.controlId == kIdCancel) {
            d.end(0);
        } else if (m.controlId == 102 && m.notification == Notification::DoubleClicked) {
            // The offset keeps row numbers apart from the other results: a double click on row 0
            // ends with 100, even if row 1 was selected before.
            d.end(100 + d.currentSelection(102));
        }
        return true;
    }

    void command(MainWindow& w, int id) {
        if (id == kOpen) {
            // Blocks until OUTER ends, or returns kResultAbandoned when the script runs out first.
            modalResults.push_back(host_->runModal(
                outerTemplate(), [this](Dialog& d, const Message& m) { return outer(d, m); }, nullptr));
        } else if (id == kAsk) {
            if (host_->messageBox(BoxIcon::Question, "Abfrage", "Beenden?", BoxButtons::OkCancel) == BoxResult::Ok)
                w.quit(0);
        } else if (id == kQuit) {
            // In the test that uses this command a line is left over, and the script error's
            // status 3 is expected instead of this 5.
            w.quit(5);
        } else if (id == kPrint) {
            // The callback below holds a reference to this variable, so the box has to be
            // destroyed before the function returns.
            bool go = true;
            DialogTemplate abortBox{
                "DRUCKEN", "Drucken...",
                0,         0,
                80,        40,
                "Helv",    8,
                {},        {{kIdCancel, ControlKind::PushButton, "&Abbrechen"}, {5, ControlKind::Edit, ""}}};
            Dialog* box = host_->createModeless(
                abortBox,
                [&go](Dialog&, const Message& m) {
                    // Any command stops the loop, not just the Cancel button: typing into edit 5
                    // sends one as well.
                    if (m.kind == MessageKind::Command)
                        go = false;
                    return true;
                },
                nullptr);
            int rows = 0;
            // Each round pumps once, and that is where a script line for a control of the box gets
            // through. A click there clears go in the first round and gives rows=1; without one
            // the loop ends after three. A line for anything else is left for the main loop, so
            // "click 3" fails there with "no dialog is open".
            while (go && rows < 3) {
                ++rows;
                host_->pumpMessages();
            }
            // Destroying the box writes its "end DRUCKEN 0" line, which therefore comes before the
            // row count.
            host_->destroyModeless(box);
            host_->transcript("print rows=" + std::to_string(rows));
        }
    }
};

// What one script run leaves behind: the text written, the exit status, and the results of the
// OUTER dialogs.
struct RunResult {
    std::string transcript;
    int status = 0;
    std::vector<int> results;
};

// Uses a new app for each script, so no results carry over from one case to the next. The clock is
// passed by pointer and has to outlive the call; its fixed date keeps runs independent of the
// current day.
RunResult runLines(const std::string& script) {
    TestApp app;
    std::ostringstream out;
    FixedClock clock({5, 3, 1993});
    int status = runScriptText(script, out, app, {&clock});
    return {out.str(), status, app.modalResults};
}

// The first line of every case that opens OUTER. It has to match the caption set in outer(), with
// quotes and tab escaped as the transcript writes them.
const std::string kOpenOuter = "open OUTER \"Test \\\"eins\\\"\\tzwei\"\n";

TEST(ScriptRunner, Transcripts) {
    struct Case {
        const char* name;
        std::string script;
        std::string transcript;
        int status;
    } cases[] = {
        {"dump escapes list lines and keeps template order", "key F5\ntype 101 a\\tbcdefg\ndump\nclose\n",
         kOpenOuter + "control 101 edit enabled visible \"a\\tbcd\"\n"
                      "control 102 listbox enabled visible \"\"\n"
                      "  item 0 \"ALPHA\\t\\x05"
                      "1\"\n"
                      "  item 1 \"B\\\\eta \\\"x\\\"\\r\\n\"\n"
                      "control 103 button enabled visible \"&Weiter\"\n"
                      "control 104 button enabled visible \"&Löschen\"\n"
                      "control 1 defbutton enabled visible \"OK\"\n"
                      "control 105 checkbox enabled visible \"Haken\"\n"
                      "end OUTER 0\n",
         0},
        {"select by text, checked mark and a double click",
         "menu 10\ncheck 105 on\nselect 102 #1\ndump 105\ndump 102\ndblclick 102 ALPHA\\t\\x051\n",
         kOpenOuter + "control 105 checkbox enabled visible checked \"Haken\"\n"
                      "control 102 listbox enabled visible \"\"\n"
                      "  item 0 \"ALPHA\\t\\x05"
                      "1\"\n"
                      "  item 1 selected \"B\\\\eta \\\"x\\\"\\r\\n\"\n"
                      "end OUTER 100\n",
         0},
        {"nested dialog result reaches the outer one", "menu 10\nclick 103\nclick 1\ndump 101\nfocus 101\nkey Enter\n",
         kOpenOuter + "open INNER \"Innen\"\nend INNER 7\ncontrol 101 edit enabled visible \"7\"\n"
                      "box information \"Info\" \"Gesichert\" -> ok\nend OUTER 42\n",
         0},
        {"answer given before the question", "menu 10\nanswer ok\nclick 104\n",
         kOpenOuter + "box question \"Frage\" \"Wirklich löschen?\" -> ok\nend OUTER 1\n", 0},
        {"answer given right after the action", "menu 10\nclick 104\nanswer ok\n",
         kOpenOuter + "box question \"Frage\" \"Wirklich löschen?\" -> ok\nend OUTER 1\n", 0},
        {"no answer: cancel, and the dialog stays open until the script ends", "menu 10\nclick 104\n",
         kOpenOuter + "box question \"Frage\" \"Wirklich löschen?\" -> cancel\n", 0},
        {"question in the main window ends the program", "menu 11\nanswer ok\n",
         "box question \"Abfrage\" \"Beenden?\" -> ok\n", 0},
        {"unknown control", "menu 10\nclick 999\nclick 1\n", kOpenOuter + "error 2: no control 999 in OUTER\n", 3},
        {"menu while a dialog is open", "key F5\nmenu 11\n",
         kOpenOuter + "error 2: the menu is out of reach while OUTER is open\n", 3},
        {"dialog action in the main window", "click 1\n", "error 1: no dialog is open\n", 3},
        {"bad line: nothing runs", "menu 10\nfrobnicate\n", "error 2: unknown command 'frobnicate'\n", 3},
        {"answer never asked for", "answer ok\nmenu 10\nclose\n",
         kOpenOuter + "end OUTER 0\nerror 1: the answer was never asked for\n", 3},
        {"lines left when the program ended", "menu 12\nmenu 10\n", "error 2: the program has ended\n", 3},
        {"shot without the Qt host", "shot x.png\n", "error 1: shot needs the Qt host (--qt)\n", 3},
        {"paint writes what the active window draws", "paint\nmenu 10\npaint\nclose\n",
         "paint main 1024x768\n"
         "  bitmap 992 0 32 32 \"ICON\"\n" +
             kOpenOuter +
             "paint OUTER 300x162\n"
             "  rectangle 0 0 300 20 pen solid 1 #000000 brush #ff7f7f\n"
             "  line 10 30 40 35 pen solid 2 #000080\n"
             "  ellipse 5 40 25 50 pen solid 2 #000080 brush null\n"
             "  polygon 1,2 3,4 5,6 pen null brush #7fffff\n"
             "  text 60 70 \"Kurs \\\"A\\\"\" font \"Roman\" 14 900 italic right/top #000000\n"
             "  text 1 2 \"x\" font \"Roman\" 14 900 italic left/baseline #000000 on #fa0000\n"
             "end OUTER 0\n",
         0},
        {"abort box takes a click while busy", "menu 13\nclick 2\n",
         "open DRUCKEN \"Drucken...\"\nend DRUCKEN 0\nprint rows=1\n", 0},
        {"any action on a control of the box", "menu 13\ntype 5 x\n",
         "open DRUCKEN \"Drucken...\"\nend DRUCKEN 0\nprint rows=1\n", 0},
        {"lines for other controls wait for the next loop point", "menu 13\nclick 3\n",
         "open DRUCKEN \"Drucken...\"\nend DRUCKEN 0\nprint rows=3\nerror 2: no dialog is open\n", 3},
        {"other lines wait for the next loop point", "menu 13\nmenu 10\n",
         "open DRUCKEN \"Drucken...\"\nend DRUCKEN 0\nprint rows=3\n" + kOpenOuter, 0},
    };
    for (const auto& c : cases) {
        // The whole text is compared, so an extra or missing line fails the case just as a wrong
        // one does.
        RunResult result = runLines(c.script);
        EXPECT_EQ(result.transcript, c.transcript) << c.name;
        EXPECT_EQ(result.status, c.status) << c.name;
    }
}

TEST(ScriptRunner, EndOfScriptAbandonsOpenDialogs) {
    RunResult result = runLines("menu 10\nclick 103\n");
    // Abandoned dialogs write no "end" line, unlike those closed by the program.
    EXPECT_EQ(result.transcript, kOpenOuter + "open INNER \"Innen\"\n");
    EXPECT_EQ(result.status, 0);
    // One entry although two dialogs were open: only the result of OUTER is collected, while that
    // of INNER goes to outer().
    EXPECT_EQ(result.results, std::vector<int>{kResultAbandoned});
}

// An answer queued before a line that failed must not confirm a question the program asks while it winds down.
TEST(ScriptRunner, QuestionsAfterTheRunEndedAreCancelled) {
    std::ostringstream out;
    ScriptRunner runner(parseScript("answer ok\nclick 1\n").lines, out);
    // The first step takes the answer line and keeps it for a later question. The second fails on
    // the click, as no dialog is open, and false ends the run.
    EXPECT_TRUE(runner.step(nullptr, nullptr));
    EXPECT_FALSE(runner.step(nullptr, nullptr));
    EXPECT_EQ(runner.answer(BoxIcon::Question, "Frage", "Löschen?", BoxButtons::OkCancel), BoxResult::Cancel);
    // A box with only an OK button has nothing to cancel, so it still yields Ok.
    EXPECT_EQ(runner.answer(BoxIcon::Warning, "Meldung", "Fehler", BoxButtons::Ok), BoxResult::Ok);
    // Neither box is written once the run has ended, and the unused answer adds no second error.
    EXPECT_EQ(out.str(), "error 2: no dialog is open\n");
    EXPECT_EQ(runner.exitStatus(), 3);
}

// The mask has one star per character, not per byte: Gehéim is 6 characters but 7 bytes in UTF-8
// and shows six stars. Without a system menu the dialog cannot be closed, so the third line fails
// and gives status 3.
TEST(ScriptRunner, PasswordEditsNeverShowTheirText) {
    struct PasswordApp : Application {
        int run(Host& host) override {
            DialogTemplate t{"PWABFRAG",
                             "Passwort abfragen...",
                             0,
                             0,
                             100,
                             50,
                             "Helv",
                             8,
                             {.systemMenu = false},
                             {{402, ControlKind::Edit, "", 5, 5, 50, 12, {.password = true}, 25}}};
            // The empty callback leaves all messages to the dialog itself; typing and dumping work
            // without a handler.
            return host.runModal(t, {}, nullptr) == kResultAbandoned ? 0 : 1;
        }
    } app;
    std::ostringstream out;
    FixedClock clock({5, 3, 1993});
    EXPECT_EQ(runScriptText("type 402 Gehéim\ndump\nclose\n", out, app, {&clock}), 3);
    EXPECT_EQ(out.str(), "open PWABFRAG \"Passwort abfragen...\"\ncontrol 402 edit enabled visible \"******\"\n"
                         "error 3: the dialog PWABFRAG has no close command\n");
}

// A program whose window is a modeless dialog and which waits for input in its own loop.
struct ModelessApp : Application {
    // Opens the box without a main window and runs its own loop instead of runMainLoop. The flag
    // is captured by reference and so must outlive the box, which is destroyed before the function
    // returns.
    int run(Host& host) override {
        DialogTemplate t{"SETUP",
                         "Setup",
                         0,
                         0,
                         244,
                         92,
                         "Helv",
                         8,
                         {},
                         {{103, ControlKind::Edit, "", 5, 5, 100, 12, {.upperCase = true}},
                          {kIdOk, ControlKind::DefPushButton, "&Ok", 5, 30, 40, 14}}};
        bool done = false;
        Dialog* box = host.createModeless(
            t,
            [&done](Dialog&, const Message& m) {
                // Once set, done stays set, whatever messages follow. The id has to be tested
                // because typing into the edit also sends a command, which must not end the loop.
                done = done || (m.kind == MessageKind::Command && m.controlId == kIdOk);
                return true;
            },
            nullptr);
        // The test of ending() is needed for a script that runs out before OK is clicked: done
        // would stay false and the loop would never finish.
        while (!done && !host.ending())
            host.waitForInput();
        // The text is read while the box still exists. If the script has already ended, this line
        // is not written, so the second case expects just the "open" line.
        host.transcript("directory " + box->text(103));
        host.destroyModeless(box);
        return 0;
    }
};

TEST(ScriptRunner, WaitingLoopsOfModelessWindowsTakeEveryLine) {
    struct Case {
        const char* script;
        std::string transcript;
    } cases[] = {
        {"type 103 c:tickora\ndump 103\nclick 1\n",
         "open SETUP \"Setup\"\ncontrol 103 edit enabled visible \"C:TICKORA\"\ndirectory C:TICKORA\nend SETUP 0\n"},
        {"type 103 a:\n", "open SETUP \"Setup\"\n"}, // the script ends while the program waits
    };
    for (const auto& c : cases) {
        ModelessApp app;
        std::ostringstream out;
        FixedClock clock({5, 3, 1993});
        EXPECT_EQ(runScriptText(c.script, out, app, {&clock}), 0) << c.script;
        EXPECT_EQ(out.str(), c.transcript) << c.script;
    }
}

// TICKORA_SCREEN counts only if the whole value is two non-zero numbers joined by a small x. A
// capital X, a missing number, a zero or a trailing blank makes scriptScreen return its argument,
// here 800x600, as it does when the variable is not set.
TEST(ScriptRunner, ScreenSizeFromTheEnvironment) {
    struct Case {
        const char* value;
        Size expected;
    } cases[] = {{"1024x348", {1024, 348}}, {"640X480", {800, 600}}, {"x348", {800, 600}},
                 {"10x", {800, 600}},       {"0x348", {800, 600}},   {"1024x348 ", {800, 600}}};
    for (const auto& c : cases) {
        ::setenv("TICKORA_SCREEN", c.value, 1);
        EXPECT_EQ(scriptScreen({800, 600}), c.expected) << c.value;
    }
    ::unsetenv("TICKORA_SCREEN");
    EXPECT_EQ(scriptScreen({800, 600}), (Size{800, 600}));
}

TEST(ScriptRunner, PrintLine) {
    // Quotes in the file name are escaped, so the quoted field can be told from the text around
    // it.
    EXPECT_EQ(printLine(303, "Kurseingaben", 2, "/d/Druck/a \"b\".pdf"),
              "print 303 \"Kurseingaben\" pages=2 file=\"/d/Druck/a \\\"b\\\".pdf\"");
}

TEST(ScriptRunner, UnreadableScriptFile) {
    TestApp app;
    std::ostringstream out;
    EXPECT_EQ(runScript("/nonexistent/script.txt", out, app), 3);
    EXPECT_EQ(out.str().rfind("error 0: cannot read the script", 0), 0u);
}

} // namespace
