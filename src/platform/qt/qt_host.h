#pragma once
// The Host over Qt 6 Widgets: modal dialogs run in nested QDialog::exec loops, modeless ones beside them,
// message boxes are QMessageBoxes, the main window is a maximised QMainWindow.
//
// With an input driver (a script) the host shows the same windows but takes its input from the driver: each
// running loop steps it from a zero-delay timer, and message boxes are answered by it instead of shown.

#include "platform/headless/input_driver.h"
#include "platform/host.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;
class QEventLoop;
class QTimer;

namespace platform::qt {

class DialogWidget;
class MainWindowWidget;

class QtHost : public Host {
public:
    explicit QtHost(const Clock& clock, InputDriver* driver = nullptr);
    ~QtHost() override;

    int runModal(const DialogTemplate& templ, DialogProc proc, Dialog* owner) override;
    Dialog* createModeless(const DialogTemplate& templ, DialogProc proc, Dialog* owner) override;
    void destroyModeless(Dialog* dialog) override;
    void pumpMessages() override;
    // Waits for the next event (a timer, the user); with a script and no timer running, steps the script.
    void waitForInput() override;
    BoxResult messageBox(BoxIcon icon, std::string_view caption, std::string_view text, BoxButtons buttons) override;
    void showMainWindow(MainWindow& window) override;
    int runMainLoop(MainWindow& window) override;
    void invalidateMainWindow() override;
    Size screenSize() const override;
    Rect mainWindowClientRect() const override;
    bool ending() const override { return ending_; }
    void transcript(std::string_view line) override;
    bool launchDetached(const std::string& program, const std::vector<std::string>& arguments) override;
    bool showDocument(const std::string& url) override;
    const Clock& clock() const override { return clock_; }
    Drives& drives() override { return drives_; }
    int setTimer(int milliseconds, std::function<void()> proc) override;
    void killTimer(int id) override;
    void beep() override;
    std::optional<ChildProcess> startProgram(const std::string& program,
                                             const std::vector<std::string>& arguments) override;

    // The widget of a running dialog (modal or modeless), nullptr when it is not open.
    DialogWidget* widgetOf(const Dialog* dialog) const;
    Dialog* activeDialog() const;
    MainWindowWidget* mainWindowWidget() const { return mainWidget_.get(); }

    // Grabs the active dialog, or the main window when none is open, into a PNG file; error text or empty.
    std::string shot(Dialog* active, const std::filesystem::path& file);

    // With an input driver: show each message box and press the button of the driver's answer on it, instead
    // of only taking the answer.
    void setClickBoxes(bool on) { clickBoxes_ = on; }

private:
    struct Modeless;

    void step(Dialog* active);
    void endRun();
    void quitIfDone();
    QWidget* parentFor(Dialog* owner) const;
    void giveKeyboardBack();

    const Clock& clock_;
    InputDriver* driver_;
    MainWindow* main_ = nullptr;
    std::unique_ptr<MainWindowWidget> mainWidget_;
    QEventLoop* mainLoop_ = nullptr;
    std::vector<DialogWidget*> modal_;
    std::vector<std::unique_ptr<Modeless>> modeless_;
    bool ending_ = false;
    Drives drives_ = Drives::fromEnvironment();
    std::map<int, std::unique_ptr<QTimer>> timers_;
    std::vector<std::unique_ptr<QTimer>> stoppedTimers_; // killed from their own timeout; freed at the next wait
    int nextTimerId_ = 1;
    bool clickBoxes_ = false;
};

} // namespace platform::qt
