#pragma once
#include "platform/dialog_template.h"

namespace resources {

// Where "ABOUT" paints the program icon (client pixels).
inline constexpr int kAboutIconX = 18;
inline constexpr int kAboutIconY = 18;

// "ABOUT": the program's name and version.
const platform::DialogTemplate& aboutTemplate();

} // namespace resources
