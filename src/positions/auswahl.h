#pragma once
// "AUSWAHL": the pick list over positions (DialogMode 300, 302) or depots (DialogMode 320, 321).

#include "platform/dialog.h"
#include "platform/message.h"

#include <string>
#include <vector>

namespace positions {

bool AUSWAHLMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Lists all positions; DialogMode (300 or 302) is the caller's. Returns the chosen 0-based position number,
// which is also left in currentPositionIndex, or -1 when nothing was chosen.
int openPositionSelection(platform::Dialog* owner);

// One depot as the pick list shows it (UTF-8), in file order.
struct DepotChoice {
    std::string name;
    std::string depotNumber;
    std::string bankNumber;
};

// Lists the given depots; DialogMode (320 or 321) is the caller's. Returns the chosen 0-based depot index,
// or -1 when nothing was chosen.
int openDepotSelection(platform::Dialog* owner, const std::vector<DepotChoice>& depots);

} // namespace positions
