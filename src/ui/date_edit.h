#pragma once
// The three date fields of a dialog, with consecutive control ids for day, month and year.

#include "core/dates.h"
#include "platform/dialog.h"

#include <optional>

namespace ui {

// Limits the fields to two characters and shows `day` in them.
void initDateFields(platform::Dialog& dialog, int dayId, const core::CalendarDay& day);

// The day the fields name; nothing when it is not a valid date.
std::optional<core::CalendarDay> readDateFields(const platform::Dialog& dialog, int dayId);

} // namespace ui
