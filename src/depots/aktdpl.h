#pragma once
// "AKTDPL": the purchase, sales or stock list of the current depot with its totals.

#include "platform/dialog.h"
#include "platform/message.h"

#include <optional>

namespace depots {

bool AKTDPLMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// DialogMode 323 to 325 (from the depot entries, with "&Gehezu") or 326 to 328 (from the menu, without it)
// chooses the list; the mode is left at 323 to 325. The entry number "&Gehezu" chose, or nothing.
std::optional<int> openDepotList(platform::Dialog* owner);

} // namespace depots
