#include "resources/dialogs/drucken.h"

namespace resources {

using platform::ControlKind;

const platform::DialogTemplate& druckenTemplate() {
    static const platform::DialogTemplate templ{
        "DRUCKEN",
        "Drucken...",
        80,
        60,
        160,
        70,
        "Helv",
        8,
        {},
        {
            {101, ControlKind::StaticCenter, "", 8, 10, 144, 10},
            {102, ControlKind::StaticCenter, "", 8, 24, 144, 10},
            {2, ControlKind::DefPushButton, "&Abbrechen", 55, 46, 50, 14, {.tabStop = true}},
        }};
    return templ;
}

} // namespace resources
