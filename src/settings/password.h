#pragma once
// "PASSWORD": defines the password at the first start (DialogMode 402) or changes it (401); and the menu
// command that resets it to the standard password.

#include "platform/dialog.h"
#include "platform/message.h"

namespace settings {

bool PASSWORDMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Runs "PASSWORD" in the current DialogMode: 1 after a stored new password, 0 otherwise.
int openPassword(platform::Dialog* owner = nullptr);

// Makes the standard password the stored password, after telling the user.
void setStandardPassword();

} // namespace settings
