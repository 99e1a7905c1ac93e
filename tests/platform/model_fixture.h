#pragma once
// A host for driving dialogs directly from tests, and a procedure that logs what it receives.

#include "platform/dialog.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script_runner.h"

#include <sstream>
#include <string>
#include <vector>

namespace platform::test {

inline const char* notificationName(Notification code) {
    switch (code) {
    case Notification::Clicked:
        return "clicked";
    case Notification::DoubleClicked:
        return "dblclick";
    case Notification::SelChange:
        return "selchange";
    case Notification::EditChange:
        return "change";
    case Notification::SetFocus:
        return "setfocus";
    case Notification::KillFocus:
        return "killfocus";
    case Notification::Scroll:
        return "scroll";
    }
    return "?";
}

// Logs commands as "<notification> <id>", init and close by name; handles nothing unless told.
struct MessageLog {
    std::vector<std::string> entries;
    bool handleClose = false;

    DialogProc proc() {
        return [this](Dialog&, const Message& message) {
            switch (message.kind) {
            case MessageKind::Init:
                entries.push_back("init");
                return true;
            case MessageKind::Close:
                entries.push_back("close");
                return handleClose;
            case MessageKind::Command:
                entries.push_back(std::string(notificationName(message.notification)) + " " +
                                  std::to_string(message.controlId));
                return true;
            case MessageKind::Paint:
                entries.push_back("paint");
                return true;
            }
            return false;
        };
    }
};

// A headless host without input: dialogs are driven by calling their user actions directly.
struct ModelHost {
    std::ostringstream transcript;
    ScriptRunner runner{{}, transcript};
    FixedClock clock{{5, 3, 1993}};
    HeadlessHost host{runner, clock};
};

} // namespace platform::test
