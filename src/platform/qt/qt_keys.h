#pragma once
// Real key presses as the model's keys, and back.

#include "platform/keys.h"

#include <Qt>

#include <QString>

#include <optional>
#include <string_view>

class QKeyEvent;

namespace platform::qt {

// nullopt for keys the model does not know (modifiers alone, punctuation, ...).
std::optional<Key> toKey(const QKeyEvent& event);
std::optional<Key> toKey(int qtKey, bool ctrl, bool alt, bool shift);

// The Qt key and modifiers a model key is pressed with.
Qt::Key qtKeyOf(const Key& key);
Qt::KeyboardModifiers qtModifiersOf(const Key& key);

// A menu text with its key column ("\tCTRL+F1") as Qt shows German shortcuts ("\tStrg+F1").
QString shownMenuText(std::string_view text);

} // namespace platform::qt
