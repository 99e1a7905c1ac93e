#include "platform/qt/qt_keys.h"

#include <QKeyEvent>

namespace platform::qt {

std::optional<Key> toKey(int qtKey, bool ctrl, bool alt, bool shift) {
    Key key;
    key.ctrl = ctrl;
    key.alt = alt;
    key.shift = shift;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        key.code = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (qtKey - Qt::Key_F1));
        return key;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        key.code = KeyCode::Letter;
        key.character = static_cast<char>(qtKey); // Qt's letter and digit keys are their ASCII capitals
        return key;
    }
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key.code = KeyCode::Enter;
        break;
    case Qt::Key_Escape:
        key.code = KeyCode::Escape;
        break;
    case Qt::Key_Tab:
        key.code = KeyCode::Tab;
        break;
    case Qt::Key_Backtab:
        key.code = KeyCode::Tab;
        key.shift = true;
        break;
    case Qt::Key_Space:
        key.code = KeyCode::Space;
        break;
    case Qt::Key_Delete:
        key.code = KeyCode::Delete;
        break;
    case Qt::Key_Insert:
        key.code = KeyCode::Insert;
        break;
    case Qt::Key_Home:
        key.code = KeyCode::Home;
        break;
    case Qt::Key_End:
        key.code = KeyCode::End;
        break;
    case Qt::Key_PageUp:
        key.code = KeyCode::PageUp;
        break;
    case Qt::Key_PageDown:
        key.code = KeyCode::PageDown;
        break;
    case Qt::Key_Up:
        key.code = KeyCode::Up;
        break;
    case Qt::Key_Down:
        key.code = KeyCode::Down;
        break;
    case Qt::Key_Left:
        key.code = KeyCode::Left;
        break;
    case Qt::Key_Right:
        key.code = KeyCode::Right;
        break;
    default:
        return std::nullopt;
    }
    return key;
}

std::optional<Key> toKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    return toKey(event.key(), mods.testFlag(Qt::ControlModifier), mods.testFlag(Qt::AltModifier),
                 mods.testFlag(Qt::ShiftModifier));
}

} // namespace platform::qt
