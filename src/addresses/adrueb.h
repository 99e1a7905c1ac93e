#pragma once
// "ADRUEB": all addresses sorted by name, town or street; from here an address is edited, printed or searched.

#include "platform/dialog.h"
#include "platform/message.h"

namespace addresses {

bool ADRUEBMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// 0 when there are no addresses (or none are left after editing), 1 after "&Zurück".
int openAddressOverview();

} // namespace addresses
