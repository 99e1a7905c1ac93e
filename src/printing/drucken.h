#pragma once
// The abort box of a print run: the title of the print kind, the printer, and "&Abbrechen".

#include "platform/dialog.h"
#include "platform/message.h"

namespace printing {

inline constexpr int kTitleLine = 101;
inline constexpr int kPrinterLine = 102;

bool DRUCKENMSGPROC(platform::Dialog& dialog, const platform::Message& message);

} // namespace printing
