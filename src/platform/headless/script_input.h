#pragma once
// How the lines of a script reach the program. The headless host hands them to the model's user actions; the
// Qt host turns them into real input on the widgets that show the model (mouse clicks, key presses), so that
// a scripted run on real windows goes where a user's input goes. Dumps may add what the screen shows.

#include "platform/action_result.h"
#include "platform/dialog.h"
#include "platform/keys.h"
#include "platform/main_window.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class ScriptInput {
public:
    virtual ~ScriptInput() = default;

    virtual ActionResult click(Dialog& dialog, int id) { return dialog.userClick(id); }
    virtual ActionResult type(Dialog& dialog, int id, std::string_view text) { return dialog.userType(id, text); }
    virtual ActionResult select(Dialog& dialog, int id, int index) { return dialog.userSelect(id, index); }
    virtual ActionResult doubleClick(Dialog& dialog, int id) { return dialog.userDoubleClick(id); }
    virtual ActionResult check(Dialog& dialog, int id, bool on) { return dialog.userCheck(id, on); }
    virtual ActionResult focus(Dialog& dialog, int id) { return dialog.userFocus(id); }
    virtual ActionResult scroll(Dialog& dialog, int id, int top) { return dialog.userScroll(id, top); }
    virtual ActionResult key(Dialog& dialog, const Key& key) { return dialog.userKey(key); }
    virtual ActionResult close(Dialog& dialog) { return dialog.userClose(); }
    virtual ActionResult menu(MainWindow& window, int id) { return window.userMenu(id); }
    virtual ActionResult key(MainWindow& window, const Key& key) { return window.userKey(key); }
    virtual ActionResult close(MainWindow& window) { return window.userClose(); }

    // What the screen shows of the control at this index of the dialog's controls, and of one of its list
    // lines: text appended to their dump lines, empty without a screen.
    virtual std::string shownControl(const Dialog&, std::size_t) const { return {}; }
    virtual std::string shownLine(const Dialog&, std::size_t, int) const { return {}; }
};

} // namespace platform
