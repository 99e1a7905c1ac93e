#pragma once
// "ADRWAHL": the pick list of addresses that hold the search text (DialogMode 505), whose name begins with a
// letter (511), or all of them (453 and 454, the payment forms). A pick makes the address current.

#include "platform/dialog.h"
#include "platform/message.h"

#include <optional>

namespace addresses {

bool ADRWAHLMSGPROC(platform::Dialog& dialog, const platform::Message& message);

struct PickResult {
    int result = 0;      // 0: no address listed; 1: left with a pick or with "&Zurück"
    bool picked = false; // an address was picked and is current now
    char letter = 0;     // the letter of a letter button's list; 0 for other lists
};

// The warning after a list with no address in it: no address at all, or none that begins with the letter.
void warnNothingListed(const PickResult& pick);

// The list for the current DialogMode.
PickResult openPickList(platform::Dialog* owner);

// A letter button: the letter becomes the search text and the list shows the names beginning with it.
PickResult pickByLetter(platform::Dialog& owner, char letter);

// "S&uchen": the text search, then the addresses holding the text; nothing when no text was given.
std::optional<PickResult> pickBySearch(platform::Dialog& owner);

} // namespace addresses
