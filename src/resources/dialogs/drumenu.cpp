/*
 * Describes the print layout dialog as one table of controls, built on the first call and shared
 * by later callers. The left column sets lines, margins, labels and letter format. The middle and
 * right columns choose a font and its attributes, with a sample frame below. The role buttons
 * under the sample name the kind of text a font is set for. The drop-down lists are empty here, so
 * their entries have to be filled in when the dialog runs.
 */
#include "resources/dialogs/drumenu.h"

namespace resources {

using platform::ControlKind;

const platform::DialogTemplate& drumenuTemplate() {
    // Without .sorted, which the font list 126 has, these lists keep the order in which they are
    // filled. The designators must follow the member order of ControlStyle, or the code does not
    // compile.
    constexpr platform::ControlStyle kList{.tabStop = true, .verticalScroll = true};
    constexpr platform::ControlStyle kButton{.tabStop = true};
    // With autoCheck a click toggles the box by itself, so the dialog's procedure has only to read
    // the state.
    constexpr platform::ControlStyle kCheck{.tabStop = true, .autoCheck = true};
    // Rows in the outer columns are 16 units apart, each label 2 units below the top of its list:
    // label 27 with list 25, then 43 with 41. The height of a drop-down list, 80 or 40, covers the
    // opened list and not just the closed field, so it may overlap the rows below. The labels
    // share the id -1 and cannot be told apart by number.
    static const platform::DialogTemplate templ{
        "DRUMENU",
        "Druck-Layout gestalten ...",
        30,
        20,
        316,
        232,
        "Helv",
        8,
        {},
        {
            {-1, ControlKind::StaticLeft, "Druckzeilen", 8, 27, 62, 9},
            {107, ControlKind::ComboDropDownList, "", 72, 25, 40, 80, kList},
            {-1, ControlKind::StaticLeft, "Rand links", 8, 43, 62, 9},
            {111, ControlKind::ComboDropDownList, "", 72, 41, 40, 80, kList},
            {-1, ControlKind::StaticLeft, "Rand oben", 8, 59, 62, 9},
            {133, ControlKind::ComboDropDownList, "", 72, 57, 40, 80, kList},
            {-1, ControlKind::StaticLeft, "Etiketten-Anzahl", 8, 75, 62, 9},
            {109, ControlKind::ComboDropDownList, "", 72, 73, 40, 80, kList},
            {-1, ControlKind::StaticLeft, "Etiketten-Länge", 8, 91, 62, 9},
            {131, ControlKind::ComboDropDownList, "", 72, 89, 40, 80, kList},
            {-1, ControlKind::StaticLeft, "Brief-Format", 8, 107, 62, 9},
            {137, ControlKind::ComboDropDownList, "", 72, 105, 40, 40, kList},
            {-1, ControlKind::StaticLeft, "verfügbare Schriftarten ...", 122, 20, 104, 9},
            {126,
             ControlKind::ListBox,
             "",
             122,
             30,
             104,
             88,
             {.sorted = true, .tabStop = true, .verticalScroll = true}},
            {-1, ControlKind::StaticLeft, "Höhe", 234, 27, 30, 9},
            {121, ControlKind::ComboDropDownList, "", 266, 25, 40, 80, kList},
            {-1, ControlKind::StaticLeft, "Breite", 234, 43, 30, 9},
            {122, ControlKind::ComboDropDownList, "", 266, 41, 40, 80, kList},
            {-1, ControlKind::StaticLeft, "Dicke", 234, 59, 30, 9},
            {123, ControlKind::ComboDropDownList, "", 266, 57, 40, 80, kList},
            {120, ControlKind::CheckBox, "Kursiv", 234, 77, 72, 10, kCheck},
            {119, ControlKind::CheckBox, "Unterstrichen", 234, 91, 72, 10, kCheck},
            {125, ControlKind::Frame, "Beispieltext", 122, 124, 186, 26},
            // Each role button shows its caption in the role's font, the heading's twice as large as the rest:
            // two rows give them the room.
            {-1, ControlKind::GroupBox, "Schriftart einstellen für...", 6, 154, 304, 48},
            {110, ControlKind::PushButton, "&Normaler Text...", 12, 166, 90, 14, kButton},
            {112, ControlKind::PushButton, "Ü&berschrift...", 106, 166, 112, 14, kButton},
            {113, ControlKind::PushButton, "&Teil-Überschrift", 222, 166, 82, 14, kButton},
            {115, ControlKind::PushButton, "&Koordinaten...", 12, 184, 90, 14, kButton},
            {101, ControlKind::PushButton, "&Etiketten...", 106, 184, 112, 14, kButton},
            {138, ControlKind::PushButton, "Standard-F&onts", 8, 210, 70, 14, kButton},
            {128, ControlKind::DefPushButton, "Alles &Sichern", 84, 210, 70, 14, kButton},
            {130, ControlKind::PushButton, "&Hilfe", 160, 210, 70, 14, kButton},
            {2, ControlKind::PushButton, "&Zurück", 236, 210, 70, 14, kButton},
        }};
    return templ;
}

} // namespace resources
