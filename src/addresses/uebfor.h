#pragma once
// "UEBFOR": filling in and printing a transfer form (DialogMode 453) or a cash-on-delivery form (454).

#include "addresses/payment_form.h"
#include "platform/dialog.h"
#include "platform/message.h"

namespace addresses {

bool UEBFORMSGPROC(platform::Dialog& dialog, const platform::Message& message);

int openPaymentForm();

// The edit control of each form field.
int controlOf(FormField field);

} // namespace addresses
