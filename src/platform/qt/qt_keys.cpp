/*
 * Translates key presses between Qt's codes and the model's Key, in both directions. Function
 * keys, letters and digits are converted by arithmetic on their codes, the rest through one table
 * that both directions search. Menu texts get their modifier names replaced for display only.
 */
#include "platform/qt/qt_keys.h"

#include "platform/qt/qt_convert.h"

#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace platform::qt {
namespace {

struct NamedKey {
    int qt;
    KeyCode code;
};

// The first entry of a code is the key that stands for it.
constexpr NamedKey kNamedKeys[] = {
    {Qt::Key_Return, KeyCode::Enter},  {Qt::Key_Enter, KeyCode::Enter},       {Qt::Key_Escape, KeyCode::Escape},
    {Qt::Key_Tab, KeyCode::Tab},       {Qt::Key_Space, KeyCode::Space},       {Qt::Key_Delete, KeyCode::Delete},
    {Qt::Key_Insert, KeyCode::Insert}, {Qt::Key_Home, KeyCode::Home},         {Qt::Key_End, KeyCode::End},
    {Qt::Key_PageUp, KeyCode::PageUp}, {Qt::Key_PageDown, KeyCode::PageDown}, {Qt::Key_Up, KeyCode::Up},
    {Qt::Key_Down, KeyCode::Down},     {Qt::Key_Left, KeyCode::Left},         {Qt::Key_Right, KeyCode::Right},
};

} // namespace

std::optional<Key> toKey(int qtKey, bool ctrl, bool alt, bool shift) {
    Key key;
    key.ctrl = ctrl;
    key.alt = alt;
    key.shift = shift;
    // Relies on both enumerations listing F1 to F12 without gaps: Key_F3 is two past Key_F1 and
    // becomes the code two past KeyCode::F1.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        key.code = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (qtKey - Qt::Key_F1));
        return key;
    }
    // Digits count as Letter too, so Key_7 gives the character '7'. Letters stay capitals with or
    // without Shift, which is told only by the flag.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        key.code = KeyCode::Letter;
        key.character = static_cast<char>(qtKey); // Qt's letter and digit keys are their ASCII capitals
        return key;
    }
    // Qt reports Shift+Tab as a key of its own; it becomes Tab with shift set, whatever the caller
    // passed.
    if (qtKey == Qt::Key_Backtab) {
        key.code = KeyCode::Tab;
        key.shift = true;
        return key;
    }
    for (const NamedKey& named : kNamedKeys)
        if (named.qt == qtKey) {
            key.code = named.code;
            return key;
        }
    return std::nullopt;
}

std::optional<Key> toKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    return toKey(event.key(), mods.testFlag(Qt::ControlModifier), mods.testFlag(Qt::AltModifier),
                 mods.testFlag(Qt::ShiftModifier));
}

Qt::Key qtKeyOf(const Key& key) {
    if (key.code >= KeyCode::F1 && key.code <= KeyCode::F12)
        return static_cast<Qt::Key>(Qt::Key_F1 + (static_cast<int>(key.code) - static_cast<int>(KeyCode::F1)));
    // The character must be a capital or a digit, as toKey stores it, for the ASCII value to be a
    // Qt key code.
    if (key.code == KeyCode::Letter)
        return static_cast<Qt::Key>(key.character);
    for (const NamedKey& named : kNamedKeys)
        if (named.code == key.code)
            return static_cast<Qt::Key>(named.qt);
    return Qt::Key_unknown;
}

Qt::KeyboardModifiers qtModifiersOf(const Key& key) {
    Qt::KeyboardModifiers mods;
    mods.setFlag(Qt::ControlModifier, key.ctrl);
    mods.setFlag(Qt::AltModifier, key.alt);
    mods.setFlag(Qt::ShiftModifier, key.shift);
    return mods;
}

QString shownMenuText(std::string_view text) {
    // Without a tab this is the text's length, which leaves the key column empty. The label before
    // the tab is not touched, so "Open\tCTRL+SHIFT+F2" becomes "Open\tStrg+Umschalt+F2".
    const std::size_t tab = std::min(text.find('\t'), text.size());
    static const std::pair<const char*, const char*> kModifiers[] = {
        {"CTRL+", "Strg+"}, {"SHIFT+", "Umschalt+"}, {"ALT+", "Alt+"}};
    QString keys = toQString(text.substr(tab));
    for (const auto& [model, german] : kModifiers)
        keys.replace(QLatin1String(model), QLatin1String(german));
    return toQString(text.substr(0, tab)) + keys;
}

} // namespace platform::qt
