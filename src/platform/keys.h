#pragma once
// Keys as the accelerator table and the dialogs see them.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class KeyCode {
    None,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Enter,
    Escape,
    Tab,
    Space,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    Up,
    Down,
    Left,
    Right,
    Letter, // letter or digit in `character`
};

struct Key {
    KeyCode code = KeyCode::None;
    char character = 0; // 'A'..'Z' or '0'..'9' for KeyCode::Letter
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    friend bool operator==(const Key&, const Key&) = default;
};

// "F4", "Ctrl+F1", "Alt+F4", "Shift+F6", "Ctrl+I", "Enter", "Escape": modifiers in any order, case-insensitive.
std::optional<Key> parseKey(std::string_view text);

// The canonical spelling, as parseKey reads it ("Ctrl+Shift+F1").
std::string keyText(const Key& key);

} // namespace platform
