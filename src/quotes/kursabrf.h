#pragma once
// "KURSABRF": fetching the prices of every position with a quote source, with the state of each position as
// it goes; a fetch can be cancelled, and nothing is stored then.

#include "platform/dialog.h"
#include "platform/message.h"

namespace quotes {

bool KURSABRFMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Menu command; 1 when prices were stored, 0 otherwise.
int openPriceFetch();

} // namespace quotes
