#pragma once
// "ADRESS": entering, changing, deleting, browsing and copying addresses. Opened from the menu (DialogMode 501)
// on a new entry, from the overview (502) on the current address.

#include "platform/dialog.h"
#include "platform/message.h"

namespace addresses {

bool ADRESSMSGPROC(platform::Dialog& dialog, const platform::Message& message);

int openAddressManagement(platform::Dialog* owner);

} // namespace addresses
