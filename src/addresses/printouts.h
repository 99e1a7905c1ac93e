#pragma once
// The printouts of the address book, the bank connections and the payment forms.

namespace addresses {

// Connects every printout of this subsystem to its print kind, and starts the address state afresh (a new
// program run: nothing chosen, an empty clipboard).
void startAddressBook();

// Those of the address book, and those of the bank connections and payment forms.
void registerAddressPrintouts();
void registerPaymentPrintouts();

} // namespace addresses
