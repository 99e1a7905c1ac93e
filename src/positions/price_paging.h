#pragma once
// Paging the displayed day of the price dialogs.

#include "core/dates.h"
#include "platform/dialog.h"

#include <functional>

namespace positions {

enum class PagingStep {
    next,        // the next day
    previous,    // the day before
    periodEnd,   // the evaluation period's last day
    periodStart, // its first day
    chosenDay,   // the current day, after "AKTTAG" set it
};

// Moves the program's displayed day (off a weekend, with the trading day before it). A chosen day asks with
// "AKTTAG" over `owner`; false when that set no day, and the displayed day stays.
bool pageDisplayedDay(platform::Dialog& owner, PagingStep step);

// Shows `day`, a Saturday as the following Monday and a Sunday as the preceding Friday.
void showDisplayedDay(core::CalendarDay day);

// Rebuilds list `listId` with `build`, keeping its first visible line, and selects line `selected` (the last
// line when the list got shorter).
void rebuildList(platform::Dialog& dialog, int listId, int selected, const std::function<void()>& build);

} // namespace positions
