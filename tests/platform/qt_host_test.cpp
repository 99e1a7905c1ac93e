/*
 * Runs dialogs, message boxes, menus and main windows through qt::QtHost and compares what the
 * driver, the dialog procedures and the widgets see. Input comes from a StepDriver with queued
 * closures, from a ScriptRunner with parsed text, or, without a driver, from Qt events and a zero
 * timer. A step or script line acts on the active dialog, its procedure receives a Command
 * message, and end() lets the waiting runModal return. Since runModal and messageBox block, the
 * input has to be queued before the call, and the results are read after it.
 */
#include "qt_fixture.h"

#include "platform/headless/script_runner.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/font_mapping.h"
#include "platform/qt/main_window_widget.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_run.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace platform;

namespace {

// Input from a list of steps; records what the host tells it.
struct StepDriver : InputDriver {
    std::deque<std::function<void(Dialog*, MainWindow*)>> steps;
    // Replies for message boxes, taken from the front; once the list is empty, a box is answered
    // with Cancel.
    std::deque<BoxResult> answers;
    // One line for each box, opening and ending, in the order the host reports them, so that a
    // test can compare the whole sequence at once.
    std::vector<std::string> events;

    bool step(Dialog* active, MainWindow* main) override {
        // False means that the input is used up; the host then gives up its open dialogs with
        // kResultAbandoned instead of waiting for more.
        if (steps.empty())
            return false;
        // The step leaves the queue before it runs, because it may open a nested dialog whose own
        // loop calls step() again. If it were still at the front, the inner loop would start the
        // same step a second time.
        auto next = std::move(steps.front());
        steps.pop_front();
        next(active, main);
        return true;
    }
    void pump(Dialog&) override {}
    BoxResult answer(BoxIcon, std::string_view, std::string_view text, BoxButtons) override {
        events.push_back("box " + std::string(text));
        const BoxResult result = answers.empty() ? BoxResult::Cancel : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return result;
    }
    void opened(const Dialog& d) override { events.push_back("open " + d.name()); }
    void ended(const Dialog& d, int result) override {
        events.push_back("end " + d.name() + " " + std::to_string(result));
    }
    void transcript(std::string_view) override {}
};

DialogTemplate named(const std::string& name) {
    DialogTemplate t = test::sampleTemplate();
    t.name = name;
    return t;
}

// Commands 1200 and 3060 both claim Alt+F4, in their menu texts and in the accelerator table. The
// table lists 1200 first, and the key test relies on that order. Command 4250 starts out checked.
MainWindow sampleMainWindow() {
    std::vector<MenuPopup> menu = {
        {"&Kursverwaltung ",
         {MenuItem::separatorItem(), {1050, "&Position definieren\tF2"}, {1200, "Programm&ende\tALT+F4"}}},
        {"&Einstellungen ", {{4250, "Bestätigungs-&Meldungen anzeigen", true}, {3060, "&Gebühren\tALT+F4"}}},
    };
    // The result of parseKey is dereferenced without a test, so the texts passed here must be keys
    // it can read.
    const auto key = [](const char* text) { return *parseKey(text); };
    return MainWindow("TICKORA", menu, {{key("F2"), 1050}, {key("Alt+F4"), 1200}, {key("Alt+F4"), 3060}});
}

} // namespace

TEST(QtHost, NestedModalDialogsRunFromTheDriverAndEndInOrder) {
    StepDriver driver;
    FixedClock clock{{5, 3, 1993}};
    qt::QtHost host(clock, &driver);
    int innerResult = 0;
    // OUTER opens INNER when its OK is clicked, then ends with INNER's result + 1.
    DialogProc outer = [&](Dialog& d, const Message& m) {
        if (m.kind == MessageKind::Command && m.controlId == kIdOk) {
            // This call does not return until INNER has ended, so innerResult is set before OUTER
            // uses it: INNER ends with 7 and OUTER with 7 + 1 = 8.
            innerResult = host.runModal(
                named("INNER"),
                [](Dialog& inner, const Message& im) {
                    if (im.kind == MessageKind::Command && im.controlId == kIdOk)
                        inner.end(7);
                    return true;
                },
                &d);
            d.end(innerResult + 1);
        }
        return true;
    };
    // The second step runs in INNER's loop, while the userClick of the first is still waiting for
    // its handler to return. Two steps are just enough to close both dialogs, so the host does not
    // run out of input and ending() stays false.
    driver.steps = {
        [](Dialog* active, MainWindow*) { active->userClick(kIdOk); }, // OUTER: opens INNER
        [&](Dialog* active, MainWindow*) {
            EXPECT_EQ(active->name(), "INNER");
            EXPECT_EQ(host.activeDialog(), active);
            EXPECT_NE(host.widgetOf(active), nullptr);
            active->userClick(kIdOk);
        },
    };
    EXPECT_EQ(host.runModal(named("OUTER"), outer, nullptr), 8);
    EXPECT_EQ(innerResult, 7);
    EXPECT_EQ(driver.events, (std::vector<std::string>{"open OUTER", "open INNER", "end INNER 7", "end OUTER 8"}));
    EXPECT_FALSE(host.ending());
}

TEST(QtHost, RunningOutOfInputAbandonsEveryOpenDialog) {
    StepDriver driver;
    FixedClock clock{{5, 3, 1993}};
    qt::QtHost host(clock, &driver);
    int inner = 0;
    DialogProc outer = [&](Dialog& d, const Message& m) {
        if (m.kind == MessageKind::Command && m.controlId == kIdOk)
            inner = host.runModal(
                named("INNER"), [](Dialog&, const Message&) { return true; }, &d);
        return true;
    };
    // A single step opens INNER, and the next request for input finds the queue empty. Both
    // dialogs are then open and neither has called end(), so the results can come from nowhere but
    // the host.
    driver.steps = {[](Dialog* active, MainWindow*) { active->userClick(kIdOk); }};
    EXPECT_EQ(host.runModal(named("OUTER"), outer, nullptr), kResultAbandoned);
    EXPECT_EQ(inner, kResultAbandoned);
    EXPECT_TRUE(host.ending());
    // The host stays in its ending state: a dialog asked for after the input ran out gives the
    // same result and does not wait.
    EXPECT_EQ(host.runModal(named("LATER"), outer, nullptr), kResultAbandoned);
}

TEST(QtHost, MessageBoxesAreAnsweredByTheDriverWithoutShowing) {
    StepDriver driver;
    // Ok comes first because it differs from the driver's fallback of Cancel; getting it back
    // proves that the queue was read.
    driver.answers = {BoxResult::Ok, BoxResult::Cancel};
    FixedClock clock{{5, 3, 1993}};
    qt::QtHost host(clock, &driver);
    EXPECT_EQ(host.messageBox(BoxIcon::Question, "Abfrage", "Wirklich?", BoxButtons::OkCancel), BoxResult::Ok);
    EXPECT_EQ(host.messageBox(BoxIcon::Question, "Abfrage", "Nochmal?", BoxButtons::OkCancel), BoxResult::Cancel);
    EXPECT_EQ(driver.events, (std::vector<std::string>{"box Wirklich?", "box Nochmal?"}));
}

TEST(QtHost, MainWindowShowsTheMenuAndKeysReachTheFirstAccelerator) {
    FixedClock clock{{5, 3, 1993}};
    qt::QtHost host(clock);
    MainWindow window = sampleMainWindow();
    std::vector<int> commands;
    window.setCommandProc([&](MainWindow&, int id) { commands.push_back(id); });
    bool painted = false;
    window.setPaintProc([&](MainWindow&, Surface& s, const Rect& client) {
        painted = client.width() > 0;
        s.selectBrush({false, {0, 127, 127}});
        // The band runs from 130 to 75 pixels above the client bottom. The pixel checked at the
        // end lies about 100 above it and 20 from the left edge, well inside the fill and away
        // from the outline.
        s.rectangle({client.left, client.bottom - 130, client.right, client.bottom - 75});
    });
    host.showMainWindow(window);
    qt::MainWindowWidget* widget = host.mainWindowWidget();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isMaximized());

    const auto menus = widget->menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "&Kursverwaltung ");
    EXPECT_EQ(widget->action(1200)->text(), "Programm&ende\tAlt+F4"); // as Qt shows German shortcuts
    EXPECT_TRUE(widget->action(4250)->isChecked());
    EXPECT_FALSE(widget->action(1050)->isChecked());

    // A change in the model has to reach the QAction that is already on show, without building the
    // menu again.
    window.setChecked(4250, false);
    EXPECT_FALSE(widget->action(4250)->isChecked());

    widget->action(1050)->trigger();
    // Alt+F4 must arrive as command 1200, the first of the two entries with that key, and must not
    // close the window. With the triggered action before it and F2 after it, the commands read
    // 1050, 1200, 1050.
    QTest::keyClick(widget->client(), Qt::Key_F4, Qt::AltModifier);
    QTest::keyClick(widget->client(), Qt::Key_F2);
    EXPECT_EQ(commands, (std::vector<int>{1050, 1200, 1050}));

    // grab() renders the widget together with its children, so the paint procedure has run by the
    // time painted is checked, even if the window system has not exposed the window yet.
    const QImage picture = widget->grab().toImage();
    // The picture covers the whole widget with its menu bar, so the client area is mapped into the
    // widget's coordinates before a pixel is looked up.
    const QRect client(widget->client()->mapTo(widget, QPoint(0, 0)), widget->client()->size());
    EXPECT_TRUE(painted);
    EXPECT_EQ(picture.pixelColor(client.left() + 20, client.bottom() - 100), QColor(0, 127, 127));
}

TEST(QtHost, ScriptShotWritesAPictureOfTheActiveDialog) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tickora_qt_shot_test.png";
    // A picture left from an earlier run would satisfy the size check without anything having been
    // written.
    std::filesystem::remove(file);
    std::ostringstream transcript;
    ParsedScript parsed = parseScript("shot " + file.string() + "\nclick 1\n");
    ASSERT_EQ(parsed.errorLine, 0) << parsed.error;
    ScriptRunner runner(std::move(parsed.lines), transcript);
    FixedClock clock{{5, 3, 1993}};
    qt::QtHost host(clock, &runner);
    // The handler needs the host and the host needs the runner, so it can be set no sooner than
    // here; it must be in place before runModal starts to read the script.
    runner.setShotHandler(
        [&](Dialog* active, MainWindow*, const std::filesystem::path& png) { return host.shot(active, png); });
    const int result = host.runModal(
        named("MUSTER"),
        [](Dialog& d, const Message& m) {
            if (m.kind == MessageKind::Command && m.controlId == kIdOk)
                d.end(1);
            return true;
        },
        nullptr);
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(runner.failed()) << transcript.str();
    const QImage picture(QString::fromStdString(file.string()));
    // The picture has the size of the template, 220 by 140 dialog units, converted to pixels.
    EXPECT_EQ(picture.size(), QSize(unitsToPixelsX(220), unitsToPixelsY(140)));
    std::filesystem::remove(file);
}

TEST(QtHost, ScriptRunsTheProgramFromTheMainLoopToItsEnd) {
    // A program with one menu command that opens a dialog; the script opens it, pictures it, confirms it
    // and closes the main window.
    struct Program : Application {
        std::vector<int> results;
        int run(Host& host) override {
            MainWindow window = sampleMainWindow();
            window.setCommandProc([&](MainWindow&, int id) {
                if (id == 1050)
                    results.push_back(host.runModal(
                        named("AKTDEF"),
                        [](Dialog& d, const Message& m) {
                            if (m.kind == MessageKind::Command && m.controlId == kIdOk)
                                d.end(5);
                            return true;
                        },
                        nullptr));
            });
            host.showMainWindow(window);
            // The window is a local of run(), and its command procedure refers to host. Both stay
            // valid because the main loop returns before run() does.
            return host.runMainLoop(window);
        }
    } program;
    const auto dir = std::filesystem::temp_directory_path();
    const auto script = dir / "tickora_qt_script_test.txt";
    const auto png = dir / "tickora_qt_script_test.png";
    std::filesystem::remove(png);
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // script is complete on disk before the program reads it.
    std::ofstream(script) << "menu 1050\nshot " << png.string() << "\nclick 1\nclose\n";
    std::ostringstream transcript;
    FixedClock clock{{5, 3, 1993}};
    int argc = 1;
    char name[] = "tickorax";
    // Qt keeps referring to argc and argv while the application object lives, so they are locals
    // of the test that outlast the call, with the usual null pointer at the end.
    char* argv[] = {name, nullptr};
    EXPECT_EQ(qt::runQtApplication(argc, argv, program, {&clock, script, &transcript}), 0) << transcript.str();
    EXPECT_EQ(program.results, std::vector<int>{5});
    EXPECT_EQ(QImage(QString::fromStdString(png.string())).size(), QSize(unitsToPixelsX(220), unitsToPixelsY(140)));
    std::filesystem::remove(script);
    std::filesystem::remove(png);
}

// The installer's way of waiting: its window is a modeless dialog, and while a timer runs (a started program
// is looked at) the driver's input waits.
TEST(QtHost, AModelessProgramWaitsOnItsTimerBeforeTakingInput) {
    StepDriver driver;
    FixedClock clock{{5, 3, 1993}};
    qt::QtHost host(clock, &driver);
    int ticks = 0;
    // Stays at -1 if the step does not run at all, which keeps that case apart from a click before
    // the first tick.
    int ticksWhenClicked = -1;
    bool done = false;
    Dialog* box = host.createModeless(
        named("SETUP"),
        [&](Dialog&, const Message& m) {
            // Once set, done stays set, whatever messages follow the click.
            done = done || (m.kind == MessageKind::Command && m.controlId == kIdOk);
            return true;
        },
        nullptr);
    driver.steps = {[&](Dialog* active, MainWindow*) {
        ticksWhenClicked = ticks;
        active->userClick(kIdOk);
    }};
    int timer = 0;
    // The callback needs the id that setTimer returns, so the variable is declared first and
    // captured by reference. It is filled in by the time waitForInput lets the timer fire.
    timer = host.setTimer(5, [&] {
        if (++ticks == 3)
            host.killTimer(timer); // from its own timeout
    });
    // The test on ending() stops the loop if the input runs out before OK arrives; done alone
    // would leave it waiting for good.
    while (!done && !host.ending())
        host.waitForInput();
    host.destroyModeless(box);
    EXPECT_TRUE(done);
    EXPECT_EQ(ticksWhenClicked, 3);
    EXPECT_EQ(ticks, 3);
}

TEST(QtHost, AFullScreenMainWindowHasNoFrame) {
    FixedClock clock{{5, 3, 1993}};
    qt::QtHost host(clock);
    MainWindow window("SETUP", {}, {});
    // Set before the window is shown, so that it is created full screen. As the window also has no
    // menu, the client area can equal the whole screen.
    window.setFullScreen(true);
    host.showMainWindow(window);
    EXPECT_TRUE(host.mainWindowWidget()->isFullScreen());
    EXPECT_TRUE(host.mainWindowWidget()->windowFlags().testFlag(Qt::FramelessWindowHint));
    const Size screen = host.screenSize();
    const Rect client = host.mainWindowClientRect();
    EXPECT_EQ(client.width(), screen.width);
    EXPECT_EQ(client.height(), screen.height);
    window.close();
}

// The abort box of a print run belongs to the main window: while the dialog that started the run is disabled,
// the box stays enabled, in front, and its button takes a click.
TEST(QtHost, AModelessBoxTakesClicksWhileTheBusyDialogIsDisabled) {
    StepDriver driver;
    FixedClock clock{{5, 3, 1993}};
    qt::QtHost host(clock, &driver);
    bool aborted = false;
    driver.steps = {[&](Dialog* active, MainWindow*) {
        active->enableWindow(false);
        DialogTemplate box = named("DRUCKEN");
        Dialog* modeless = host.createModeless(
            box,
            [&](Dialog&, const Message& m) {
                aborted = aborted || (m.kind == MessageKind::Command && m.controlId == 2);
                return true;
            },
            nullptr);
        qt::DialogWidget* widget = host.widgetOf(modeless);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->isEnabled());
        EXPECT_FALSE(widget->blocked());
        EXPECT_TRUE(host.widgetOf(active)->blocked());
        // A mouse event sent to the button itself, unlike userClick, has to pass Qt's own check
        // for disabled widgets, which is the point of this test.
        QTest::mouseClick(widget->controlWidget(2), Qt::LeftButton);
        // The box goes first, then the dialog is enabled again and ended, so that runModal returns
        // with no modeless window left over.
        host.destroyModeless(modeless);
        active->enableWindow(true);
        active->end(1);
    }};
    EXPECT_EQ(host.runModal(
                  named("OUTER"), [](Dialog&, const Message&) { return true; }, nullptr),
              1);
    EXPECT_TRUE(aborted);
}

// Message boxes speak German: "OK" and "Abbrechen", never Qt's "Cancel".
TEST(QtHost, MessageBoxButtonsAreGerman) {
    FixedClock clock{{5, 3, 1993}};
    qt::QtHost host(clock);
    struct Case {
        BoxButtons buttons;
        QStringList texts;
        const char* press;
        BoxResult result;
    };
    const Case cases[] = {{BoxButtons::OkCancel, {"OK", "Abbrechen"}, "Abbrechen", BoxResult::Cancel},
                          {BoxButtons::OkCancel, {"OK", "Abbrechen"}, "OK", BoxResult::Ok},
                          {BoxButtons::Ok, {"OK"}, "OK", BoxResult::Ok}};
    for (const Case& c : cases) {
        QStringList shown;
        // Queued before messageBox blocks, the timer fires inside the box's own event loop, where
        // activeModalWidget() finds it. This host has no driver, so a box really appears.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // The texts are gathered before the click, because the click closes the box.
            for (QAbstractButton* button : box->buttons())
                shown << button->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == c.press)
                    QTest::mouseClick(button, Qt::LeftButton);
        });
        EXPECT_EQ(host.messageBox(BoxIcon::Question, "Abfrage", "Wirklich?", c.buttons), c.result);
        // The order of buttons in a box depends on the platform style, so both lists are sorted
        // before they are compared.
        shown.sort();
        QStringList wanted = c.texts;
        wanted.sort();
        EXPECT_EQ(shown, wanted);
    }
}

// Every pop-up menu opens with a separator, as the menu resource gives it; Qt would fold a leading one away.
TEST(QtHost, PopUpMenusKeepTheirLeadingSeparator) {
    FixedClock clock{{5, 3, 1993}};
    qt::QtHost host(clock);
    MainWindow window = sampleMainWindow();
    host.showMainWindow(window);
    QMenu* menu = host.mainWindowWidget()->menuBar()->actions().front()->menu();
    ASSERT_NE(menu, nullptr);
    QAction* first = menu->actions().front();
    ASSERT_TRUE(first->isSeparator());
    // A separator that Qt has folded away still answers true to isSeparator(); its height is what
    // shows that it is drawn.
    EXPECT_GT(menu->actionGeometry(first).height(), 0);
}

// The print layout lists each font family once, without the foundry Qt adds when several make one.
TEST(QtFonts, FamiliesAreListedOnceWithoutTheirFoundry) {
    // The three spellings of Nimbus Sans become one entry at the place of the first. A bracket is
    // dropped at the end of a name but not in the middle, so "Foo [bar] Baz" stays whole.
    const QStringList families = {"Nimbus Sans [urw]", "DejaVu Sans",         "Nimbus Sans [UKWN]",
                                  "Nimbus Sans",       "Courier [Bitstream]", "Foo [bar] Baz"};
    EXPECT_EQ(qt::familyNames(families),
              (std::vector<std::string>{"Nimbus Sans", "DejaVu Sans", "Courier", "Foo [bar] Baz"}));
}

// The key column of a menu text as Qt shows German shortcuts; the command's own text stays.
TEST(QtHost, MenuKeysShowAsGermanShortcuts) {
    const std::pair<const char*, const char*> cases[] = {
        {"&Höchsten Stand für Positionen\tCTRL+F1", "&Höchsten Stand für Positionen\tStrg+F1"},
        {"Adressen &verwalten\tSHIFT+F6", "Adressen &verwalten\tUmschalt+F6"},
        {"Programm&ende\tALT+F4", "Programm&ende\tAlt+F4"},
        {"Bestands-&Information anzeigen\tCTRL+I", "Bestands-&Information anzeigen\tStrg+I"},
        {"&Position definieren\tF2", "&Position definieren\tF2"},
        {"CTRL+ALT-Liste", "CTRL+ALT-Liste"}, // no key column: nothing changes
    };
    // The tab is the dividing line: what stands before it must come back unchanged, even where it
    // looks like a key name.
    for (const auto& [model, shown] : cases)
        EXPECT_EQ(qt::shownMenuText(model), QString::fromUtf8(shown)) << model;
}

