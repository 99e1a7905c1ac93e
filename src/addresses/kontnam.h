#pragma once
// "KONTNAM": the ten bank connections. DialogMode 455 edits them; from a payment form (453, 454) the dialog is a
// pick list.

#include "platform/dialog.h"
#include "platform/message.h"

namespace addresses {

bool KONTNAMMSGPROC(platform::Dialog& dialog, const platform::Message& message);

struct BankChoice {
    int result = 0; // 1 after "&Sichern" or "&Auswählen"
    int slot = 0;   // the slot picked (1 to 10), 0 when none
};

BankChoice openBankConnections(platform::Dialog* owner);

} // namespace addresses
