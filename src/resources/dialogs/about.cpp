/*
 * Holds the fixed layout of the "ABOUT" dialog: four texts and one button.
 */
#include "resources/dialogs/about.h"

namespace resources {

using platform::ControlKind;

const platform::DialogTemplate& aboutTemplate() {
    // The first two texts start at x = 48, which leaves the left side to the icon. The button is
    // centred: 65 + 50 + 65 makes the width of 180.
    static const platform::DialogTemplate templ{
        "ABOUT",
        "Über TICKORA...",
        50,
        40,
        180,
        104,
        "Helv",
        8,
        {},
        {
            {-1, ControlKind::StaticLeft, "TICKORA", 48, 14, 120, 10},
            {-2, ControlKind::StaticLeft, "Version 2.0", 48, 26, 120, 10},
            {-3, ControlKind::StaticCenter, "Elektronisches Börsen-Verwaltungsprogramm", 8, 50, 164, 10},
            {-4, ControlKind::StaticCenter, "unter Windows", 8, 62, 164, 10},
            {1, ControlKind::DefPushButton, "&Zurück", 65, 82, 50, 14, {.tabStop = true}},
        }};
    return templ;
}

} // namespace resources
