#pragma once
// The "TT.MM.JJ" group of three two-character date fields, shared by the date dialogs' templates.

#include "platform/dialog_template.h"

#include <vector>

namespace resources {

inline constexpr int kDateGroupWidth = 104;
inline constexpr int kDateGroupHeight = 34;

// Adds the group box at (x, y) in dialog units and the fields dayId, dayId + 1, dayId + 2 inside it. The group
// box and the two dots take the ids -dayId to -(dayId + 2), so that they stay apart from other static texts.
void addDateGroup(std::vector<platform::ControlTemplate>& controls, int dayId, int x, int y);

} // namespace resources
