#pragma once
// "PWABFRAG": the start-up password prompt.

#include "platform/dialog.h"
#include "platform/message.h"

namespace settings {

inline constexpr int kPasswordAccepted = 1;

bool PWABFRAGMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// kPasswordAccepted after the stored password was typed; anything else means the program is to end.
int askStartupPassword();

} // namespace settings
