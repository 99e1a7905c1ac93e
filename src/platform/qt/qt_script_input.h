#pragma once
// Script lines as real input on the Qt host (--qt runs): mouse clicks and key presses sent to the widgets that
// show the model, as QTest sends them, so that each line takes the way a user's input takes. A line is first
// checked against the model, which gives the same errors as on the headless host; a control the model offers
// but the screen does not (hidden, greyed, behind a modal window) is an error of its own. Dumps add what the
// screen shows.

#include "platform/headless/script_input.h"

class QWidget;

namespace platform::qt {

class DialogWidget;
class QtHost;

class QtScriptInput : public ScriptInput {
public:
    explicit QtScriptInput(QtHost& host) : host_(host) {}

    ActionResult click(Dialog& dialog, int id) override;
    ActionResult type(Dialog& dialog, int id, std::string_view text) override;
    ActionResult select(Dialog& dialog, int id, int index) override;
    ActionResult doubleClick(Dialog& dialog, int id) override;
    ActionResult check(Dialog& dialog, int id, bool on) override;
    ActionResult focus(Dialog& dialog, int id) override;
    ActionResult scroll(Dialog& dialog, int id, int top) override;
    ActionResult key(Dialog& dialog, const Key& key) override;
    ActionResult close(Dialog& dialog) override;
    ActionResult menu(MainWindow& window, int id) override;
    ActionResult key(MainWindow& window, const Key& key) override;
    ActionResult close(MainWindow& window) override;

    std::string shownControl(const Dialog& dialog, std::size_t index) const override;
    std::string shownLine(const Dialog& dialog, std::size_t index, int line) const override;

private:
    struct Target {
        DialogWidget* window = nullptr;
        QWidget* widget = nullptr;
    };
    // The dialog's window (and the control's widget) ready for input, once the model allows the action.
    ActionResult reachWindow(const ActionResult& allowed, const Dialog& dialog, Target& target) const;
    ActionResult reach(const ActionResult& allowed, const Dialog& dialog, int id, Target& target) const;
    ActionResult focusControl(Dialog& dialog, int id, QWidget& widget);
    ActionResult bringIntoView(Dialog& dialog, int id, int line, const Target& target);

    QtHost& host_;
};

} // namespace platform::qt
