#pragma once
// Messages a dialog procedure receives, and the procedure type.

#include "platform/surface.h"

#include <functional>

namespace platform {

class Dialog;

// Standard command ids: Enter without a default button sends kIdOk, Escape sends kIdCancel, and so does the
// close command when the procedure does not handle Close itself.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

enum class MessageKind {
    Init,    // once, before the dialog is shown; controls exist with their template state
    Command, // controlId + notification
    Paint,   // surface + clientRect; paint the dialog's own drawing (frames, header bands)
    Close,   // the close command of the window's system menu
};

enum class Notification {
    Clicked,       // buttons; also Enter/Escape commands
    DoubleClicked, // list boxes
    SelChange,     // list and combo boxes, on user selection only
    EditChange,    // edits and editable combos, after the user changed the text
    SetFocus,      // edits, list and combo boxes (buttons report clicks only)
    KillFocus,     // edits, list and combo boxes; sent before the new control's SetFocus
    Scroll,        // list boxes, after the user scrolled them (the first visible line changed)
};

struct Message {
    MessageKind kind = MessageKind::Command;
    int controlId = 0;
    Notification notification = Notification::Clicked;
    Surface* surface = nullptr; // Paint only
    Rect clientRect{};          // Paint only

    static Message init() { return {MessageKind::Init}; }
    static Message close() { return {MessageKind::Close}; }
    static Message command(int id, Notification code) { return {MessageKind::Command, id, code}; }
    static Message paint(Surface& surface, const Rect& client) {
        return {MessageKind::Paint, 0, Notification::Clicked, &surface, client};
    }
};

// A dialog procedure: returns whether it handled the message.
// App code may write plain functions `bool AKTDEFMSGPROC(Dialog&, const Message&)` and pass them.
using DialogProc = std::function<bool(Dialog&, const Message&)>;

} // namespace platform
