#include "resources/dialogs/drucken.h"

namespace resources {

using platform::ControlKind;

const platform::DialogTemplate& druckenTemplate() {
    static const platform::DialogTemplate templ{
        "DRUCKEN",
        "Drucken...",
        60,
        60,
        220,
        70,
        "Helv",
        8,
        {},
        {
            // Wide enough for the longest title and a printer line with the path of a PDF directory.
            {101, ControlKind::StaticCenter, "", 8, 10, 204, 10},
            {102, ControlKind::StaticCenter, "", 8, 24, 204, 10},
            {2, ControlKind::DefPushButton, "&Abbrechen", 85, 46, 50, 14, {.tabStop = true}},
        }};
    return templ;
}

} // namespace resources
