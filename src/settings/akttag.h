#pragma once
// "AKTTAG": sets the current day.

#include "platform/dialog.h"
#include "platform/message.h"

namespace settings {

bool AKTTAGMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// 1 when the current day was set, 0 otherwise.
int openAkttag(platform::Dialog* owner = nullptr);

} // namespace settings
