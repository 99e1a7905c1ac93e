/*
 * Moves a CalendarDay into three dialog fields and back, leaving the conversion to and from text
 * to date_fields.
 */
#include "shell/date_edit.h"

#include "shell/date_fields.h"

namespace shell {

void initDateFields(platform::Dialog& dialog, int dayId, const CalendarDay& day) {
    const DateFieldTexts texts = dateFieldTexts(day);
    for (int id = dayId; id < dayId + 3; ++id)
        dialog.setTextLimit(id, kDateFieldLength);
    dialog.setText(dayId, texts.day);
    dialog.setText(dayId + 1, texts.month);
    dialog.setText(dayId + 2, texts.year);
}

std::optional<CalendarDay> readDateFields(const platform::Dialog& dialog, int dayId) {
    // Calls the overload that takes three texts, so this is no recursion.
    return readDateFields(dialog.text(dayId), dialog.text(dayId + 1), dialog.text(dayId + 2));
}

} // namespace shell
