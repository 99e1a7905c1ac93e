// On a real X server without a window manager (run under xvfb-run): nothing maximises a window there, so the
// host must place the main window over the screen itself before dialogs are centred on it.
#include "qt_fixture.h"

#include "platform/headless/input_driver.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QScreen>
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

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
