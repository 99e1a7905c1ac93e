/*
 * Builds the dialog that deletes the price entries of all positions up to a chosen day: a warning,
 * a date group and the buttons. The date controls come from addDateGroup, which appends to the
 * same list, so calling it before the buttons puts them first in the tab order.
 */
#include "resources/dialogs/loeschen.h"

#include "resources/dialogs/date_group.h"

namespace resources {

using platform::ControlKind;

const platform::DialogTemplate& loeschenTemplate() {
    static const platform::DialogTemplate templ = [] {
        platform::DialogTemplate t{"LOESCHEN", "Löschen bis Datum ...", 60, 40, 200, 142, "Helv", 8, {}, {}};
        t.controls.push_back({-1, ControlKind::StaticCenter, "!!!  A C H T U N G  !!!", 10, 10, 180, 10});
        t.controls.push_back({-1, ControlKind::StaticCenter, "Die Kurseinträge für ALLE Positionen", 10, 26, 180, 10});
        t.controls.push_back({-1, ControlKind::StaticCenter, "werden mit dieser Funktion gelöscht!", 10, 36, 180, 10});
        t.controls.push_back(
            {-1, ControlKind::StaticCenter, "Bis zu welchem Tag soll gelöscht werden?", 10, 52, 180, 10});
        // The 200 is the width of the template above and must change with it, or the group is no
        // longer centred.
        addDateGroup(t.controls, 111, (200 - kDateGroupWidth) / 2, 66);
        t.controls.push_back({1, ControlKind::DefPushButton, "&Löschen", 12, 116, 52, 14, {.tabStop = true}});
        t.controls.push_back({109, ControlKind::PushButton, "&Hilfe", 74, 116, 52, 14, {.tabStop = true}});
        t.controls.push_back({110, ControlKind::PushButton, "&Zurück", 136, 116, 52, 14, {.tabStop = true}});
        return t;
    }();
    return templ;
}

} // namespace resources
