#pragma once
// "DRUADAR": addresses are marked and printed as labels, letters, a table or full information pages.

#include "platform/dialog.h"
#include "platform/message.h"

namespace addresses {

bool DRUADARMSGPROC(platform::Dialog& dialog, const platform::Message& message);

int openAddressPrint();

} // namespace addresses
