/*
 * Lays out the dialog for printing from the address list: a sorted list with multiple selection,
 * buttons that mark or clear its entries, and one button per printout. TemplateBuilder collects
 * the controls on the first call only. Later calls return the same static template.
 */
#include "resources/dialogs/druadar.h"

#include "resources/dialogs/template_builder.h"

namespace resources {

using platform::ControlKind;

// "Plz/ Ort" sits over the list's tab stop (148 units); marking and help above, the four printouts below.
const platform::DialogTemplate& druadarTemplate() {
    static const platform::DialogTemplate templ = [] {
        TemplateBuilder b("DRUADAR", "", 305, 247);
        b.add(-1, ControlKind::StaticLeft, "Name/ Firma", 6, 19, 140, 9);
        b.add(-1, ControlKind::StaticLeft, "Plz/ Ort", 154, 19, 140, 9);
        b.add(101, ControlKind::ListBox, "", 6, 29, 293, 174,
              {.sorted = true, .tabStop = true, .verticalScroll = true, .multipleSelection = true});
        b.row(6, 209, 14, {{102, "Alles &auswählen", 72}, {103, "Auswahl au&fheben", 76}});
        // Starting at 197 makes this row end at 197 + 50 + 2 + 50 = 299, the right edge of the
        // list (6 + 293).
        b.row(197, 209, 14, {{107, "&Hilfe", 50}, {2, "&Zurück", 50}});
        b.row(6, 227, 14,
              {{104, "&Etiketten...", 70}, {105, "Adress&Brief", 70}, {106, "&Tabelle", 70}, {108, "&GesamtInfo", 71}});
        return b.get();
    }();
    return templ;
}

} // namespace resources
