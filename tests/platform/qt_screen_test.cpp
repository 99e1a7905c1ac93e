// On a real X server without a window manager (run under xvfb-run): nothing maximises a window there, so the
// host must place the main window over the screen itself before dialogs are centred on it.
#include "qt_fixture.h"

#include "platform/headless/input_driver.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Runs one step: the given check on the open dialog, then ends it.
struct OneStep : InputDriver {
    std::function<void(Dialog&)> check;
    bool step(Dialog* active, MainWindow*) override {
        if (!active)
            return false;
        check(*active);
        active->end(1);
        return true;
    }
    void pump(Dialog&) override {}
    BoxResult answer(BoxIcon, std::string_view, std::string_view, BoxButtons) override { return BoxResult::Ok; }
    void opened(const Dialog&) override {}
    void ended(const Dialog&, int) override {}
    void transcript(std::string_view) override {}
};

TEST(QtScreen, TheMainWindowFillsTheScreenBeforeADialogIsCentredOnIt) {
    OneStep driver;
    FixedClock clock{{5, 3, 1993}};
    qt::QtHost host(clock, &driver);
    MainWindow window("TICKORA", {{"&Kursverwaltung ", {{1050, "&Position definieren\tF2"}}}}, {});
    host.showMainWindow(window);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const Rect client = host.mainWindowClientRect();
    EXPECT_EQ(client.width(), screen.width());
    EXPECT_GT(client.height(), screen.height() - 60); // less only the menu bar

    DialogTemplate prompt = test::sampleTemplate();
    prompt.style.centred = true;
    prompt.style.systemMenu = false;
    QRect placed;
    driver.check = [&](Dialog& dialog) { placed = host.widgetOf(&dialog)->frameGeometry(); };
    EXPECT_EQ(host.runModal(
                  prompt, [](Dialog&, const Message&) { return true; }, nullptr),
              1);
    EXPECT_TRUE(screen.contains(placed));
    EXPECT_NEAR(placed.center().x(), (client.left + client.right) / 2, 2);
    EXPECT_NEAR(placed.center().y(), (client.top + client.bottom) / 2, 2);
}

// Waits until the X server has given the keyboard to the window of a widget.
bool hasKeyboard(const QWidget* widget) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 3000) {
        QCoreApplication::processEvents();
        if (widget && QGuiApplication::focusWindow() == widget->windowHandle())
            return true;
        QThread::msleep(10);
    }
    return false;
}

// Keys go where the X server sends them: to the window that has the keyboard, or nowhere.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QWindow* window = QGuiApplication::focusWindow())
        QTest::keyClick(window, key, modifiers);
}

// The price overview over the main window opens the chart window with Alt+G; Alt+Z closes the chart, and the
// overview must have the keyboard again for Escape to close it.
TEST(QtScreen, TheWindowBelowGetsTheKeyboardBackWhenAChildWindowCloses) {
    FixedClock clock{{5, 3, 1993}};
    qt::QtHost host(clock);
    MainWindow window("TICKORA", {{"&Kursverwaltung ", {{1050, "&Position definieren\tF2"}}}}, {});
    host.showMainWindow(window);

    DialogTemplate chart = test::sampleTemplate();
    chart.name = "GRAFIK";
    chart.controls.back().id = 150; // "&Zurück" without the cancel id, as on the chart window
    DialogTemplate overview = test::sampleTemplate();
    overview.name = "AKTUEB";
    overview.controls.push_back(test::control(110, ControlKind::PushButton, "&Grafik", 130, 118, 50, 14));
    const auto backOn = [](int back) {
        return [back](Dialog& d, const Message& m) {
            if (m.kind == MessageKind::Command && m.controlId == back)
                d.end(0);
            return m.kind == MessageKind::Command;
        };
    };
    bool overviewHadKeyboard = false;
    bool chartHadKeyboard = false;
    bool keyboardCameBack = false;
    const auto overviewProc = [&](Dialog& d, const Message& m) {
        if (m.kind == MessageKind::Command && m.controlId == 110) {
            QTimer::singleShot(0, [&] {
                chartHadKeyboard = hasKeyboard(host.widgetOf(host.activeDialog()));
                press(Qt::Key_Z, Qt::AltModifier);
            });
            host.runModal(chart, backOn(150), &d);
            QTimer::singleShot(0, [&, dialog = &d] {
                keyboardCameBack = hasKeyboard(host.widgetOf(dialog));
                press(Qt::Key_Escape);
            });
            return true;
        }
        return backOn(kIdCancel)(d, m);
    };
    QTimer::singleShot(0, [&] {
        overviewHadKeyboard = hasKeyboard(host.widgetOf(host.activeDialog()));
        press(Qt::Key_G, Qt::AltModifier);
    });
    // Should a key be lost, a dialog would stay open: the guard ends them so that the test can fail.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (Dialog* open = host.activeDialog())
            open->end(-1);
    });
    guard.start(5000);
    EXPECT_EQ(host.runModal(overview, overviewProc, nullptr), 0);
    EXPECT_TRUE(overviewHadKeyboard) << "a new dialog has the keyboard";
    EXPECT_TRUE(chartHadKeyboard);
    EXPECT_TRUE(keyboardCameBack) << "the chart window closed and the keyboard went nowhere";
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
