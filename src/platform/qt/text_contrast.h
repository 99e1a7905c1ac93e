#pragma once
// Whether a control's text can be read against its background on the Qt host (platform/contrast.h).

class QWidget;

namespace platform {
struct ControlState;
}

namespace platform::qt {

// Whether a shown control's text is too faint against its background, in the colours its palette gives it
// now. A disabled control may look unusable, except a field: a field the user only reads is read-only, with
// normal text.
bool textFaint(const QWidget& widget, const ControlState& state);

} // namespace platform::qt
