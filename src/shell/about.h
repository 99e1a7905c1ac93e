#pragma once
// "ABOUT": the program's name and version.

#include "platform/dialog.h"
#include "platform/message.h"

namespace shell {

bool ABOUTMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// 1 through "&Zurück", 0 when closed.
int openAbout(platform::Dialog* owner = nullptr);

} // namespace shell
