#pragma once
// Whether a control's text fits the space Qt gives it, as the user sees it: a label's words within its
// rectangle, a button's caption within its face, an edit's text without scrolling, a group's title within its
// frame, a combo box's text within its field.

class QWidget;

namespace platform {
struct ControlState;
}

namespace platform::qt {

bool textOverflows(const QWidget& widget, const ControlState& state);

} // namespace platform::qt
