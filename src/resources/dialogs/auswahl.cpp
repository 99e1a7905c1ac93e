/*
 * Lays out a dialog for choosing a position from a sorted list. Nothing in it is computed, so the
 * template is written out as one constant, made on the first call and shared by later callers.
 */
#include "resources/dialogs/auswahl.h"

namespace resources {

using platform::ControlKind;

// The column heads sit over the list's tab stops (25, 163 and 230 units from its left edge).
const platform::DialogTemplate& auswahlTemplate() {
    // The heads start 2 units to the right of the list's edge and of its tab stops: 8 + 25 + 2 =
    // 35, 8 + 163 + 2 = 173 and 8 + 230 + 2 = 240. Moving the list or a stop means moving the
    // heads as well.
    static const platform::DialogTemplate templ{
        "AUSWAHL",
        "Übersicht über Positionen ...",
        16,
        20,
        392,
        200,
        "Helv",
        8,
        {},
        {
            {200, ControlKind::StaticLeft, "Typ", 10, 22, 24, 10},
            {201, ControlKind::StaticLeft, "Position", 35, 22, 130, 10},
            {202, ControlKind::StaticLeft, "Dividende", 173, 22, 64, 10},
            {203, ControlKind::StaticLeft, "Bemerkung", 240, 22, 140, 10},
            {101, ControlKind::ListBox, "", 8, 32, 376, 138, {.sorted = true, .tabStop = true, .verticalScroll = true}},
            {102, ControlKind::DefPushButton, "&Auswählen", 8, 178, 60, 14, {.tabStop = true}},
            {103, ControlKind::PushButton, "&Hilfe", 262, 178, 60, 14, {.tabStop = true}},
            {2, ControlKind::PushButton, "&Zurück", 324, 178, 60, 14, {.tabStop = true}},
        },
    };
    return templ;
}

} // namespace resources
