#pragma once
// "AKTGES": all prices of one position within the evaluation period with their changes, stepping through the
// positions, correcting a price, the nine chart views, the overall overview "AKTGES1" and the printout.

#include "evaluation/detail_position.h"
#include "platform/dialog.h"
#include "platform/message.h"

namespace evaluation {

bool AKTGESMSGPROC(platform::Dialog& dialog, const platform::Message& message);
bool AKTGES1MSGPROC(platform::Dialog& dialog, const platform::Message& message);

// Opens the detail information over `owner` on the position currentPositionIndex (0-based); returns 0.
int openPositionDetail(platform::Dialog* owner);

// Opens the overall overview of the shown position over the detail dialog; returns 1.
int openOverallOverview(platform::Dialog* owner);

// The position the detail information shows; its overall overview and printouts read it.
const DetailPosition& shownDetail();

} // namespace evaluation
