#pragma once
// Real key presses as the model's keys.

#include "platform/keys.h"

#include <optional>

class QKeyEvent;

namespace platform::qt {

// nullopt for keys the model does not know (modifiers alone, punctuation, ...).
std::optional<Key> toKey(const QKeyEvent& event);
std::optional<Key> toKey(int qtKey, bool ctrl, bool alt, bool shift);

} // namespace platform::qt
