#pragma once
// The three date fields of a dialog, with consecutive control ids for day, month and year.

#include "platform/dialog.h"
#include "shell/dates.h"

#include <optional>

namespace shell {

// Limits the fields to two characters and shows `day` in them.
void initDateFields(platform::Dialog& dialog, int dayId, const CalendarDay& day);

// The day the fields name; nothing when it is not a valid date.
std::optional<CalendarDay> readDateFields(const platform::Dialog& dialog, int dayId);

} // namespace shell
