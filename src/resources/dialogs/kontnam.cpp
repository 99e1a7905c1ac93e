/*
 * Builds the dialog for bank connections: a list of slots, five edit fields for one slot, and two
 * rows of buttons. The builder places controls in tab order, from the list through the fields to
 * the buttons. The template is built once and shared by later callers.
 */
#include "resources/dialogs/kontnam.h"

#include "resources/dialogs/template_builder.h"

namespace resources {

using platform::ControlKind;

// Four headings name the lines of a slot ("KontoNummer" over the list's tab stop, 81 units). "&Auswählen" takes
// the place of "&Sichern" in pick mode.
const platform::DialogTemplate& kontnamTemplate() {
    static const platform::DialogTemplate templ = [] {
        TemplateBuilder b("KONTNAM", "Bankverbindungen definieren ...", 181, 273);
        b.add(-1, ControlKind::StaticLeft, "Bank-Name", 8, 18, 160, 8);
        b.add(-1, ControlKind::StaticLeft, "Konto-Inhaber", 8, 26, 160, 8);
        b.add(-1, ControlKind::StaticLeft, "Kontobezeichnung", 8, 34, 160, 8);
        b.add(-1, ControlKind::StaticLeft, "Bankleitzahl", 8, 42, 78, 8);
        b.add(-1, ControlKind::StaticLeft, "KontoNummer", 87, 42, 80, 8);
        b.add(101, ControlKind::ListBox, "", 6, 52, 169, 104, {.tabStop = true, .verticalScroll = true});
        b.field("BankName", 111, 6, 160, 56, 113, 25);
        b.field("Konto-Inhaber", 102, 6, 173, 56, 113, 25);
        b.field("Bezeichnung", 112, 6, 186, 56, 113, 25);
        b.field("Bankleitzahl", 113, 6, 199, 56, 70, 15);
        b.field("Kontonummer", 114, 6, 212, 56, 70, 15);
        // Three buttons and two gaps of 3 make 54 + 54 + 55 + 6 = 169 units, the width of the
        // list.
        b.row(6, 230, 14, {{107, "&Sichern", 54}, {103, "&Übernehmen", 54}, {104, "&Löschen", 55}}, 3);
        // Has the same place and size as "&Sichern" (107) and starts hidden, so only one of the
        // two may be visible at a time.
        b.add(108, ControlKind::PushButton, "&Auswählen", 6, 230, 54, 14, {.hidden = true, .tabStop = true});
        b.row(6, 250, 14, {{105, "&Drucken", 54}, {106, "&Hilfe", 54}, {2, "&Zurück", 55}}, 3);
        return b.get();
    }();
    return templ;
}

} // namespace resources
