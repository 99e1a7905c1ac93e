/*
 * Converts between key names such as "Ctrl+F4" and Key values. parseKey() takes the modifiers off
 * the front and leaves the rest to parseBase(); keyText() goes the other way. Both directions use
 * kNamedKeys, so a key added there can be read and written.
 */
#include "platform/keys.h"

#include <array>
#include <cctype>
#include <utility>

namespace platform {
namespace {

struct NamedKey {
    const char* name;
    KeyCode code;
};

// The size must match the number of entries: a larger one would leave entries with a null name,
// which cannot be turned into a string_view.
constexpr std::array<NamedKey, 26> kNamedKeys{{
    {"F1", KeyCode::F1},         {"F2", KeyCode::F2},
    {"F3", KeyCode::F3},         {"F4", KeyCode::F4},
    {"F5", KeyCode::F5},         {"F6", KeyCode::F6},
    {"F7", KeyCode::F7},         {"F8", KeyCode::F8},
    {"F9", KeyCode::F9},         {"F10", KeyCode::F10},
    {"F11", KeyCode::F11},       {"F12", KeyCode::F12},
    {"Enter", KeyCode::Enter},   {"Escape", KeyCode::Escape},
    {"Tab", KeyCode::Tab},       {"Space", KeyCode::Space},
    {"Delete", KeyCode::Delete}, {"Insert", KeyCode::Insert},
    {"Home", KeyCode::Home},     {"End", KeyCode::End},
    {"PageUp", KeyCode::PageUp}, {"PageDown", KeyCode::PageDown},
    {"Up", KeyCode::Up},         {"Down", KeyCode::Down},
    {"Left", KeyCode::Left},     {"Right", KeyCode::Right},
}};

bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<Key> parseBase(std::string_view name) {
    // The aliases are only read: keyText() writes these keys as "Enter" and "Escape".
    if (equalNoCase(name, "Return"))
        return Key{KeyCode::Enter};
    if (equalNoCase(name, "Esc"))
        return Key{KeyCode::Escape};
    for (const auto& named : kNamedKeys)
        if (equalNoCase(name, named.name))
            return Key{named.code};
    // A single letter or digit is stored in upper case, so "a" and "A" give the same key.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return Key{KeyCode::Letter, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])))};
    return std::nullopt;
}

} // namespace

std::optional<Key> parseKey(std::string_view text) {
    Key modifiers;
    while (true) {
        auto plus = text.find('+');
        // A '+' at the very end is no separator: "Ctrl+" reaches parseBase() whole and is refused.
        if (plus == std::string_view::npos || plus + 1 == text.size())
            break;
        auto part = text.substr(0, plus);
        if (equalNoCase(part, "Ctrl"))
            modifiers.ctrl = true;
        else if (equalNoCase(part, "Alt"))
            modifiers.alt = true;
        else if (equalNoCase(part, "Shift"))
            modifiers.shift = true;
        else
            return std::nullopt;
        text.remove_prefix(plus + 1);
    }
    auto key = parseBase(text);
    if (!key)
        return std::nullopt;
    key->ctrl = modifiers.ctrl;
    key->alt = modifiers.alt;
    key->shift = modifiers.shift;
    return key;
}

// Modifiers come out in a fixed order whatever order was read: "shift+ctrl+a" returns as
// "Ctrl+Shift+A".
std::string keyText(const Key& key) {
    std::string text;
    if (key.ctrl)
        text += "Ctrl+";
    if (key.alt)
        text += "Alt+";
    if (key.shift)
        text += "Shift+";
    if (key.code == KeyCode::Letter)
        return text + key.character;
    for (const auto& named : kNamedKeys)
        if (named.code == key.code)
            return text + named.name;
    // Reached for a code outside the table; parseKey() does not read "None" back.
    return text + "None";
}

} // namespace platform
