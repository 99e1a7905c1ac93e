/*
 * Describes the backup dialog: a list to choose from, three buttons and a waiting notice. The
 * template is built once and shared by later callers.
 */
#include "resources/dialogs/laufwerk.h"

namespace resources {

using platform::ControlKind;

const platform::DialogTemplate& laufwerkTemplate() {
    constexpr platform::ControlStyle kButton{.tabStop = true};
    // Text 101 starts at 82, where the prompt ends (10 + 72), and completes its sentence at run
    // time. Notice 106 starts hidden because it overlaps the buttons.
    static const platform::DialogTemplate templ{
        "LAUFWERK",
        "Datensicherung",
        80,
        50,
        165,
        103,
        "Helv",
        8,
        {},
        {
            {-1, ControlKind::StaticLeft, "Bitte wählen Sie das ", 10, 22, 72, 9},
            {101, ControlKind::StaticLeft, "", 82, 22, 73, 9},
            {107, ControlKind::ListBox, "", 10, 34, 72, 62, {.tabStop = true, .verticalScroll = true}},
            {103, ControlKind::DefPushButton, "&Sicherung", 98, 34, 57, 14, kButton},
            {104, ControlKind::PushButton, "&Hilfe", 98, 58, 57, 14, kButton},
            {105, ControlKind::PushButton, "&Zurück", 98, 82, 57, 14, kButton},
            {106, ControlKind::StaticCenter, "Bitte Warten ...", 86, 44, 74, 40, {.hidden = true}},
        }};
    return templ;
}

} // namespace resources
