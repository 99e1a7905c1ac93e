#pragma once
// "ZEITRAUM": sets the evaluation period and stores it in the settings file.

#include "platform/dialog.h"
#include "platform/message.h"

namespace settings {

bool ZEITRAUMMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// 1 when the period was set, 0 otherwise.
int openZeitraum(platform::Dialog* owner = nullptr);

} // namespace settings
