#pragma once
// "AKTTYP": sets the type filter the evaluations are limited to.

#include "platform/dialog.h"
#include "platform/message.h"

namespace settings {

bool AKTTYPMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// 1 when a type was chosen, 0 otherwise.
int openAkttyp(platform::Dialog* owner = nullptr);

} // namespace settings
