/*
 * Holds the layout of the dialog that defines a position, written out as one constant table.
 * Labels stand at x = 10 with their fields at x = 60, the list to jump to another position fills
 * the right side, and two rows of buttons close the dialog. The right column ends at 330, which
 * leaves the same margin of 10 as on the left.
 */
#include "resources/dialogs/aktdef.h"

namespace resources {

using platform::ControlKind;

const platform::DialogTemplate& aktdefTemplate() {
    // Each control gives id, kind, text, x, y, width, height, style and, for edit fields, a text
    // limit. On Windows the order of the entries is also the tab order, so a new field belongs
    // beside its neighbour here, not at the end. The labels share the id -1 and cannot be told
    // apart by id.
    static const platform::DialogTemplate templ{
        "AKTDEF",
        "Position definieren...",
        20,
        16,
        340,
        184,
        "Helv",
        8,
        {},
        {
            {-1, ControlKind::StaticLeft, "Name:", 10, 34, 48, 10},
            {106, ControlKind::Edit, "", 60, 32, 120, 12, {.upperCase = true, .tabStop = true}, 25},
            {-1, ControlKind::StaticLeft, "Typ:", 10, 50, 48, 10},
            {102, ControlKind::ComboDropDownList, "", 60, 48, 120, 120, {.tabStop = true, .verticalScroll = true}},
            {-1, ControlKind::StaticLeft, "Dividende:", 10, 66, 48, 10},
            {117, ControlKind::Edit, "", 60, 64, 60, 12, {.tabStop = true}, 10},
            {-1, ControlKind::StaticLeft, "Bemerkung:", 10, 82, 48, 10},
            {104,
             ControlKind::Edit,
             "",
             60,
             80,
             120,
             50,
             {.multiLine = true, .tabStop = true, .verticalScroll = true},
             100},
            {-1, ControlKind::StaticLeft, "Gehezu ...", 192, 34, 138, 10},
            {107,
             ControlKind::ListBox,
             "",
             192,
             44,
             138,
             86,
             {.sorted = true, .tabStop = true, .verticalScroll = true}},
            {143, ControlKind::DefPushButton, "&Sichern", 10, 140, 50, 14, {.tabStop = true}},
            {149, ControlKind::PushButton, "<<", 66, 140, 24, 14, {.tabStop = true}},
            {147, ControlKind::PushButton, "<", 92, 140, 24, 14, {.tabStop = true}},
            {146, ControlKind::PushButton, ">", 118, 140, 24, 14, {.tabStop = true}},
            {148, ControlKind::PushButton, ">>", 144, 140, 24, 14, {.tabStop = true}},
            {116, ControlKind::PushButton, "&NEU", 174, 140, 50, 14, {.tabStop = true}},
            {145, ControlKind::PushButton, "&Löschen", 230, 140, 50, 14, {.tabStop = true}},
            {109, ControlKind::PushButton, "&Auswahl ...", 280, 140, 50, 14, {.tabStop = true}},
            {110, ControlKind::PushButton, "&Drucken", 10, 162, 50, 14, {.tabStop = true}},
            {101, ControlKind::PushButton, "&Hilfe", 224, 162, 50, 14, {.tabStop = true}},
            {150, ControlKind::PushButton, "&Zurück", 280, 162, 50, 14, {.tabStop = true}},
        },
    };
    return templ;
}

} // namespace resources
