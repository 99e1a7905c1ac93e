#pragma once
// A host without a screen: dialogs and the main window run as models, input comes from an InputDriver
// (a script or a test), message boxes are answered by the driver.

#include "platform/headless/input_driver.h"
#include "platform/host.h"

#include <chrono>
#include <memory>
#include <vector>

namespace platform {

class HeadlessHost : public Host {
public:
    HeadlessHost(InputDriver& driver, const Clock& clock, Size screen = {1024, 768});
    ~HeadlessHost() override;

    int runModal(const DialogTemplate& templ, DialogProc proc, Dialog* owner) override;
    Dialog* createModeless(const DialogTemplate& templ, DialogProc proc, Dialog* owner) override;
    void destroyModeless(Dialog* dialog) override;
    // Fires the timers that are due, then lets the driver act on the newest modeless dialog.
    void pumpMessages() override;
    // While a timer runs: sleeps until the next one is due and fires it. Otherwise the next script line goes to
    // the top-most modal dialog, else to the newest modeless one.
    void waitForInput() override;
    BoxResult messageBox(BoxIcon icon, std::string_view caption, std::string_view text, BoxButtons buttons) override;
    void showMainWindow(MainWindow& window) override;
    int runMainLoop(MainWindow& window) override;
    void invalidateMainWindow() override;
    Size screenSize() const override { return screen_; }
    Rect mainWindowClientRect() const override;
    bool ending() const override { return ending_; }
    void transcript(std::string_view line) override;
    // Starts nothing: writes a "launch" line and reports success.
    bool launchDetached(const std::string& program, const std::vector<std::string>& arguments) override;
    // Starts no browser either: writes the "launch" line of the desktop's opener and reports success.
    bool showDocument(const std::string& url) override;
    const Clock& clock() const override { return clock_; }
    Drives& drives() override { return drives_; }
    int setTimer(int milliseconds, std::function<void()> proc) override;
    void killTimer(int id) override;
    // Starts the program and writes a "start" line.
    std::optional<ChildProcess> startProgram(const std::string& program,
                                             const std::vector<std::string>& arguments) override;

    // The top-most modal dialog, nullptr when none is open.
    Dialog* activeDialog() const { return modal_.empty() ? nullptr : modal_.back(); }
    MainWindow* mainWindow() const { return main_; }

private:
    struct Timer {
        int id = 0;
        std::chrono::milliseconds interval{};
        std::chrono::steady_clock::time_point due{};
        std::function<void()> proc;
    };

    void fireDueTimers();

    InputDriver& driver_;
    const Clock& clock_;
    Size screen_;
    MainWindow* main_ = nullptr;
    std::vector<Dialog*> modal_;
    std::vector<std::unique_ptr<Dialog>> modeless_;
    bool ending_ = false;
    Drives drives_ = Drives::fromEnvironment();
    std::vector<Timer> timers_;
    int nextTimerId_ = 1;
};

} // namespace platform
