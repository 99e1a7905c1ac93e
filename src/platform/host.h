#pragma once
// What the program needs of its window system. Implemented by the headless (script) host and the Qt host.

#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/drives.h"
#include "platform/main_window.h"
#include "platform/message.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/surface.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Result of a modal dialog that was abandoned because the run is ending (the end of a script); from then
// on every runModal returns it at once. Callers treat it like a cancel and return.
inline constexpr int kResultAbandoned = -32768;

class Host {
public:
    virtual ~Host() = default;

    // Runs a modal dialog over its owner (nullptr: the main window) until it ends; returns its result.
    // Modal dialogs nest: a procedure may run another one.
    virtual int runModal(const DialogTemplate& templ, DialogProc proc, Dialog* owner) = 0;

    // A modeless dialog (the print abort box); the host owns it until destroyModeless.
    virtual Dialog* createModeless(const DialogTemplate& templ, DialogProc proc, Dialog* owner) = 0;
    virtual void destroyModeless(Dialog* dialog) = 0;
    // Handles pending input, so that a modeless dialog reacts while the program is busy.
    virtual void pumpMessages() = 0;
    // Waits for the next input and handles it: the loop point of a program whose window is a modeless dialog
    // (a loop "while the stage is 1"). Such loops also stop once ending() is true.
    virtual void waitForInput() { pumpMessages(); }

    // System-modal message box. With BoxButtons::Ok the result is always BoxResult::Ok.
    virtual BoxResult messageBox(BoxIcon icon, std::string_view caption, std::string_view text, BoxButtons buttons) = 0;

    // Shows the main window (maximised) and later runs its message loop until it quits; returns the exit code.
    virtual void showMainWindow(MainWindow& window) = 0;
    virtual int runMainLoop(MainWindow& window) = 0;
    virtual void invalidateMainWindow() = 0;

    virtual Size screenSize() const = 0;
    // The main window's client area in screen pixels; dialogs are placed and centred relative to it.
    virtual Rect mainWindowClientRect() const = 0;

    // True once the run is ending (script finished or failed): modal dialogs return kResultAbandoned.
    virtual bool ending() const = 0;

    // A line for the transcript of a scripted run (print runs write "print ..." lines); ignored otherwise.
    virtual void transcript(std::string_view line) = 0;

    // Starts a program without waiting for it; false when it cannot be started.
    virtual bool launchDetached(const std::string& program, const std::vector<std::string>& arguments) = 0;

    // Shows a document (a file:// address, possibly with an anchor) in the desktop's browser; false when no
    // browser can be started.
    virtual bool showDocument(const std::string& url) = 0;

    virtual const Clock& clock() const = 0;

    // Drive letters and the directories they stand for (the backup's target, the installer's disks).
    virtual Drives& drives() = 0;

    // Calls `proc` every `milliseconds` from the program's waits (waitForInput, pumpMessages) until killTimer.
    // While a timer runs, a scripted run takes no input lines: the program waits for something else then.
    virtual int setTimer(int milliseconds, std::function<void()> proc) = 0;
    virtual void killTimer(int id) = 0;

    virtual void beep() {}

    // Starts a program that the caller waits for (ChildProcess::running); a scripted run writes a "start" line.
    virtual std::optional<ChildProcess> startProgram(const std::string& program,
                                                     const std::vector<std::string>& arguments);
};

// The program as the hosts run it: creates the main window, asks for the password, runs the main loop.
class Application {
public:
    virtual ~Application() = default;
    virtual int run(Host& host) = 0;
};

} // namespace platform
