#pragma once
// "KURSQUEL": the quote source of every position, to type or change, and to try out without storing.

#include "platform/dialog.h"
#include "platform/message.h"

namespace quotes {

bool KURSQUELMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Menu command; 1 when the sources were stored, 0 otherwise.
int openQuoteSources();

} // namespace quotes
