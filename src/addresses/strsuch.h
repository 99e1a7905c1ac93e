#pragma once
// "STRSUCH": asks for the text that the pick list then searches the addresses for.

#include "platform/dialog.h"
#include "platform/message.h"

namespace addresses {

bool STRSUCHMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// 1 when a search text was given (it is the shared search text then), 0 otherwise.
int openTextSearch(platform::Dialog* owner);

} // namespace addresses
