/*
 * Moves a calendar day between its three texts and three dialog fields. The fields must have the
 * ids dayId, dayId + 1 and dayId + 2; checking what was typed is left to core::readDateFields.
 */
#include "ui/date_edit.h"

#include "core/date_fields.h"

namespace ui {

void initDateFields(platform::Dialog& dialog, int dayId, const core::CalendarDay& day) {
    const core::DateFieldTexts texts = core::dateFieldTexts(day);
    for (int id = dayId; id < dayId + 3; ++id)
        dialog.setTextLimit(id, core::kDateFieldLength);
    dialog.setText(dayId, texts.day);
    dialog.setText(dayId + 1, texts.month);
    dialog.setText(dayId + 2, texts.year);
}

std::optional<core::CalendarDay> readDateFields(const platform::Dialog& dialog, int dayId) {
    return core::readDateFields(dialog.text(dayId), dialog.text(dayId + 1), dialog.text(dayId + 2));
}

} // namespace ui
