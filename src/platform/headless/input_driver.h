#pragma once
// What feeds a host with user input at its loop points: a script, or a test.

#include "platform/dialog.h"
#include "platform/main_window.h"
#include "platform/message_box.h"

#include <string_view>

namespace platform {

class InputDriver {
public:
    virtual ~InputDriver() = default;

    // One step of input for the top-most window: the active modal dialog, or the main window when it is
    // nullptr (main is nullptr before the program shows its main window). Returns false when the input is
    // exhausted or failed: the run then ends.
    virtual bool step(Dialog* active, MainWindow* main) = 0;

    // Input for a modeless dialog while the program is busy (pumpMessages); may do nothing.
    virtual void pump(Dialog& modeless) = 0;

    // The answer to a message box, which the driver records.
    virtual BoxResult answer(BoxIcon icon, std::string_view caption, std::string_view text, BoxButtons buttons) = 0;

    // A dialog appeared: called after its Init, so that the caption is the one the user sees.
    virtual void opened(const Dialog& dialog) = 0;
    virtual void ended(const Dialog& dialog, int result) = 0;
    virtual void transcript(std::string_view line) = 0;
};

} // namespace platform
