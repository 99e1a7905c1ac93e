#include "resources/dialogs/aktqui.h"

namespace resources {

using platform::ControlKind;

// Under the header band the three column heads in a ruled frame (painted by the dialog), the list with its
// tab stops at 124 and 200 units below them, the buttons at the foot.
const platform::DialogTemplate& aktquiTemplate() {
    static const platform::DialogTemplate templ{
        "AKTQUI",
        "Quick Info ...",
        20,
        10,
        276,
        219,
        "Helv",
        8,
        {},
        {
            {-1, ControlKind::StaticLeft, " Position", 7, 50, 123, 9},
            {101, ControlKind::StaticLeft, "", 132, 50, 74, 9},
            {120, ControlKind::StaticLeft, "", 208, 50, 60, 9},
            {404, ControlKind::ListBox, "", 6, 62, 264, 132, {.tabStop = true, .verticalScroll = true}},
            {103, ControlKind::PushButton, "&Grafik ein", 7, 194, 51, 20, {.tabStop = true}},
            {112, ControlKind::PushButton, "&Drucken", 61, 194, 50, 20, {.tabStop = true}},
            {118, ControlKind::PushButton, "&Hilfe", 209, 202, 30, 12, {.tabStop = true}},
            {119, ControlKind::PushButton, "&Zurück", 241, 202, 28, 12, {.tabStop = true}},
        },
    };
    return templ;
}

} // namespace resources
