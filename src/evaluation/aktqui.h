#pragma once
// "AKTQUI": the quick info of the kind the DialogMode names, one line per position.

#include "platform/dialog.h"
#include "platform/message.h"

namespace evaluation {

bool AKTQUIMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Opens the quick info for the program's DialogMode; returns 0.
int openQuickInfo();

} // namespace evaluation
