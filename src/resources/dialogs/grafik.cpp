/*
 * Describes the chart window: five buttons in a strip at the foot, with the area above them left
 * free of controls. The template is built once and shared by later callers.
 */
#include "resources/dialogs/grafik.h"

namespace resources {

using platform::ControlKind;

const platform::DialogTemplate& grafikTemplate() {
    constexpr platform::ControlStyle kButton{.tabStop = true};
    // The buttons span 254 to 266 of 271 units. None is a default button, and "Zurück" has the id
    // 103 here, not 2 as in the layout dialog.
    static const platform::DialogTemplate templ{
        "GRAFIK",
        "",
        0,
        0,
        355,
        271,
        "Helv",
        8,
        {.centred = true},
        {
            {101, ControlKind::PushButton, "&Drucken", 126, 254, 48, 12, kButton},
            {105, ControlKind::PushButton, "&Layout ...", 176, 254, 51, 12, kButton},
            {104, ControlKind::PushButton, "&Textanzeige...", 228, 254, 51, 12, kButton},
            {102, ControlKind::PushButton, "&Hilfe", 284, 254, 28, 12, kButton},
            {103, ControlKind::PushButton, "&Zurück", 313, 254, 28, 12, kButton},
        },
        "Grafik"};
    return templ;
}

} // namespace resources
