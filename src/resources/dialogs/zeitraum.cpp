/*
 * Builds the template of the period dialog once and returns that same object on every call. Two
 * captioned date groups stand on the left, four buttons on the right, all numbered from the
 * constants shared with the dialog's procedure.
 */
#include "resources/dialogs/zeitraum.h"

#include "resources/dialogs/date_group.h"

namespace resources {

using platform::ControlKind;

const platform::DialogTemplate& zeitraumTemplate() {
    static const platform::DialogTemplate templ = [] {
        platform::DialogTemplate t{"ZEITRAUM", "Auswertungszeitraum...", 40, 30, 224, 122, "Helv", 8, {}, {}};
        t.controls.push_back({-1, ControlKind::StaticLeft, "Beginn des Auswertungszeitraumes", 12, 12, 124, 10});
        addDateGroup(t.controls, zeitraum::kFromField, 12, 24);
        t.controls.push_back({-2, ControlKind::StaticLeft, "Ende des Auswertungszeitraumes ", 12, 66, 124, 10});
        // The groups get the numbers 101 and 104, and 107 is already a button, which leaves room
        // for three numbers each.
        addDateGroup(t.controls, zeitraum::kToField, 12, 78);
        // Being the default button, it answers the Enter key in a Windows dialog.
        t.controls.push_back(
            {zeitraum::kSet, ControlKind::DefPushButton, "Neu &einstellen", 146, 12, 66, 14, {.tabStop = true}});
        t.controls.push_back(
            {zeitraum::kWhole, ControlKind::PushButton, "&Ganzer Zeitraum", 146, 30, 66, 14, {.tabStop = true}});
        t.controls.push_back({zeitraum::kHelp, ControlKind::PushButton, "&Hilfe", 146, 48, 66, 14, {.tabStop = true}});
        t.controls.push_back({zeitraum::kBack, ControlKind::PushButton, "&Zurück", 146, 66, 66, 14, {.tabStop = true}});
        return t;
    }();
    return templ;
}

} // namespace resources
