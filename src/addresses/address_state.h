#pragma once
// The address state every address function shares for the whole program run: the address shown, edited,
// printed or handed to a payment form, its number, the clipboard of the address dialog and the search text.

#include "addresses/address_record.h"

#include <string>

namespace addresses {

struct AddressState {
    AddressRecord workingAddress;
    int currentAddressNumber = 0; // 1-based; addressCount + 1 stands for a new entry not stored yet
    int addressCount = 0;
    AddressRecord clipboard; // "Eingabe ko&pieren" fills it, "Eingabe h&olen" reads it
    std::string searchText;  // Windows-1252; a letter button's letter or a text search's text
};

AddressState& addressState();

} // namespace addresses
