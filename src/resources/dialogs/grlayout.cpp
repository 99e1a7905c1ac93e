/*
 * Describes the dialog that chooses one of five chart kinds and switches the grid lines. The order
 * of the controls matters as much as their places, because the group flags split the list into
 * radio buttons, check box and push buttons. The template is built once and shared by later
 * callers.
 */
#include "resources/dialogs/grlayout.h"

namespace resources {

using platform::ControlKind;

// The rules under the option texts and between the options and the check box are frames the dialog draws.
const platform::DialogTemplate& grlayoutTemplate() {
    constexpr platform::ControlStyle kButton{.tabStop = true};
    // Opens the radio group. The group runs on to the next control with .group, so the five radio
    // buttons exclude each other and the arrow keys move among them. Only the first is a tab stop.
    constexpr platform::ControlStyle kFirstRadio{.tabStop = true, .autoCheck = true, .group = true};
    constexpr platform::ControlStyle kRadio{.autoCheck = true};
    // .group ends the radio group here. Without it the check box would belong to the chart kinds.
    constexpr platform::ControlStyle kCheck{.tabStop = true, .autoCheck = true, .group = true};
    // Each rule lies one unit below its text: the first options end at 20 + 10 = 30 and their
    // rules are at 31.
    static const platform::DialogTemplate templ{
        "GRLAYOUT",
        "Grafik-Layout einstellen...",
        0,
        0,
        159,
        135,
        "Helv",
        8,
        {.centred = true},
        {
            {109, ControlKind::GroupBox, "", 4, 13, 152, 85},
            {101, ControlKind::RadioButton, "&2D-Balkengrafik", 8, 20, 65, 10, kFirstRadio},
            {102, ControlKind::RadioButton, "&3D-Balkengrafik", 83, 20, 65, 10, kRadio},
            {103, ControlKind::RadioButton, "&Liniengrafik", 8, 37, 65, 10, kRadio},
            {104, ControlKind::RadioButton, "&Polygongrafik", 84, 36, 64, 10, kRadio},
            {108, ControlKind::RadioButton, "E&llipsengrafik", 8, 54, 65, 10, kRadio},
            {-1, ControlKind::Frame, "", 7, 75, 146, 1},
            {105, ControlKind::CheckBox, "&Gitterlinien", 9, 83, 48, 10, kCheck},
            {106, ControlKind::PushButton, "Neu &einstellen", 5, 106, 54, 23, {.tabStop = true, .group = true}},
            {107, ControlKind::PushButton, "&Hilfe", 66, 117, 31, 12, kButton},
            {2, ControlKind::PushButton, "&Zurück", 99, 117, 31, 12, kButton},
            {-1, ControlKind::Frame, "", 8, 31, 65, 1},
            {-1, ControlKind::Frame, "", 8, 47, 65, 1},
            {-1, ControlKind::Frame, "", 8, 64, 65, 1},
            {-1, ControlKind::Frame, "", 83, 31, 65, 1},
            {-1, ControlKind::Frame, "", 83, 47, 65, 1},
            {-1, ControlKind::Frame, "", 9, 93, 48, 1},
        }};
    return templ;
}

} // namespace resources
