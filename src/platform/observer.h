#pragma once
// How a host learns what changed in the model, so that it can mirror it (the Qt host into widgets).
// Notifications arrive synchronously, after the model has changed.

namespace platform {

class Dialog;
class MainWindow;

enum class DialogChange {
    Text,           // control text (edit, static, button, combo edit text)
    Items,          // list or combo items added, inserted, deleted or reset
    Selection,      // current selection or marks
    TopIndex,       // first visible line of a list
    Checked,        // check box or radio button state
    Enabled,        // control enabled or disabled
    Visible,        // control shown or hidden
    Geometry,       // control moved or resized
    Font,           // control got a font of its own
    TabStops,       // list tab stops
    TextLimit,      // edit text limit
    TextSelection,  // selected characters of an edit
    DefaultButton,  // default push button changed (controlId is the new default)
    Focus,          // controlId has the focus now (0: none)
    Caption,        // dialog caption (controlId 0)
    DialogGeometry, // dialog moved or resized (controlId 0)
    WindowEnabled,  // the dialog as a whole enabled or disabled (controlId 0)
    Invalidated,    // the dialog wants to be repainted (controlId 0)
    OverControls,   // the area painted over the controls changed (controlId 0)
    Ended,          // the dialog ended; result() holds its result (controlId 0)
};

class DialogObserver {
public:
    virtual ~DialogObserver() = default;
    virtual void dialogChanged(Dialog& dialog, DialogChange change, int controlId) = 0;
};

enum class MainWindowChange {
    Title,
    Menu,        // a check mark or enabled state changed
    Invalidated, // repaint wanted
    Closed,      // the window was destroyed; the message loop ends
};

class MainWindowObserver {
public:
    virtual ~MainWindowObserver() = default;
    virtual void mainWindowChanged(MainWindow& window, MainWindowChange change) = 0;
};

} // namespace platform
