#pragma once
// "HINGRUND": chooses the main window's background tile and stores it in the settings file.

#include "platform/dialog.h"
#include "platform/message.h"

namespace settings {

bool HINGRUNDMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// 1 when a background was chosen, 0 otherwise.
int openHingrund(platform::Dialog* owner = nullptr);

} // namespace settings
