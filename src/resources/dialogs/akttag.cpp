/*
 * Lays out the small dialog for setting the current day: the date group on the left and four
 * buttons on the right. The control numbers come from the header, so that template and dialog
 * procedure agree.
 */
#include "resources/dialogs/akttag.h"

#include "resources/dialogs/date_group.h"

namespace resources {

using platform::ControlKind;

const platform::DialogTemplate& akttagTemplate() {
    static const platform::DialogTemplate templ = [] {
        platform::DialogTemplate t{"AKTTAG", "Aktuelles Datum auswählen...", 40, 30, 196, 90, "Helv", 8, {}, {}};
        t.controls.push_back({-1, ControlKind::StaticLeft, "Aktuelles Datum einstellen...", 12, 12, 110, 10});
        // Takes the ids 101 to 103 for the fields and -101 to -103 for the box and the dots, clear
        // of the buttons and of the -1 above. The box ends at x = 12 + 104 = 116, before the
        // buttons at 128.
        addDateGroup(t.controls, akttag::kDayField, 12, 28);
        t.controls.push_back(
            {akttag::kSet, ControlKind::DefPushButton, "neu &einstellen", 128, 10, 56, 14, {.tabStop = true}});
        t.controls.push_back(
            {akttag::kSystemDate, ControlKind::PushButton, "&Systemdatum", 128, 28, 56, 14, {.tabStop = true}});
        t.controls.push_back({akttag::kHelp, ControlKind::PushButton, "&Hilfe", 128, 46, 56, 14, {.tabStop = true}});
        t.controls.push_back({akttag::kBack, ControlKind::PushButton, "&Zurück", 128, 64, 56, 14, {.tabStop = true}});
        return t;
    }();
    return templ;
}

} // namespace resources
