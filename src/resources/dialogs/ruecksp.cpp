/*
 * Describes the dialog that restores a backup: a drive list, a second list for what the backup
 * holds, and separate buttons for reading and restoring. The template is built once and shared.
 */
#include "resources/dialogs/ruecksp.h"

namespace resources {

using platform::ControlKind;

const platform::DialogTemplate& rueckspTemplate() {
    constexpr platform::ControlStyle kButton{.tabStop = true};
    // Button 109 starts disabled, so the dialog has to enable it before anything can be restored.
    // Text 102 starts at 135, right after its label (80 + 55).
    static const platform::DialogTemplate templ{
        "RUECKSP",
        "Daten zurückspielen",
        60,
        40,
        250,
        160,
        "Helv",
        8,
        {},
        {
            {-1, ControlKind::StaticLeft, "Laufwerk:", 10, 30, 60, 9},
            {107, ControlKind::ListBox, "", 10, 41, 60, 86, {.tabStop = true, .verticalScroll = true}},
            {-1, ControlKind::StaticLeft, "Sicherung vom:", 80, 30, 55, 9},
            {102, ControlKind::StaticLeft, "", 135, 30, 105, 9},
            {108, ControlKind::ListBox, "", 80, 41, 160, 86, {.tabStop = true, .verticalScroll = true}},
            {103, ControlKind::DefPushButton, "&Lesen", 10, 137, 50, 14, kButton},
            {109, ControlKind::PushButton, "Zurück&spielen", 68, 137, 60, 14, {.disabled = true, .tabStop = true}},
            {104, ControlKind::PushButton, "&Hilfe", 136, 137, 50, 14, kButton},
            {105, ControlKind::PushButton, "&Zurück", 194, 137, 46, 14, kButton},
        }};
    return templ;
}

} // namespace resources
