#include "resources/dialogs/aktall.h"

namespace resources {

using platform::ControlKind;

// Below a header band of three lines; the column heads sit over the list's tab stops (31 and 76 units).
const platform::DialogTemplate& aktallTemplate() {
    static const platform::DialogTemplate templ{
        "AKTALL",
        "Alle Kurseinträge ...",
        40,
        20,
        170,
        210,
        "Helv",
        8,
        {},
        {
            {-1, ControlKind::StaticLeft, " Nr.", 10, 44, 28, 10},
            {-1, ControlKind::StaticLeft, " TT.MM.JJ", 41, 44, 44, 10},
            {-1, ControlKind::StaticLeft, " Kurswert", 86, 44, 60, 10},
            {105, ControlKind::ListBox, "", 8, 54, 154, 128, {.tabStop = true, .verticalScroll = true}},
            {107, ControlKind::PushButton, "&Hilfe", 8, 188, 50, 14, {.tabStop = true}},
            {106, ControlKind::DefPushButton, "&Zurück", 112, 188, 50, 14, {.tabStop = true}},
        },
    };
    return templ;
}

} // namespace resources
