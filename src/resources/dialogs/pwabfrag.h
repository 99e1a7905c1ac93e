#pragma once
#include "platform/dialog_template.h"

namespace resources {
// "PWABFRAG": the start-up password prompt; it has no close command.
const platform::DialogTemplate& pwabfragTemplate();

// The control numbers of "PWABFRAG", which its procedure uses too.
namespace pwabfrag {
inline constexpr int kPassword = 402;
inline constexpr int kOk = 1;
inline constexpr int kEndProgram = 401;
inline constexpr int kHelp = 101;
} // namespace pwabfrag
} // namespace resources
