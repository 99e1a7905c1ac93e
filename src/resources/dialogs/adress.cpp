/*
 * Lays out the address dialog through a TemplateBuilder, group by group from top to bottom. The
 * builder collects the controls and get() hands over the finished template, which is kept for all
 * later calls.
 */
#include "resources/dialogs/adress.h"

#include "resources/dialogs/template_builder.h"

namespace resources {

using platform::ControlKind;

// The address on the left in three groups, the name and town lists on the right, the letters and three rows of
// buttons below: browsing, the form, printing.
const platform::DialogTemplate& adressTemplate() {
    // The lambda runs once, at the first call; callers share the one constant template.
    static const platform::DialogTemplate templ = [] {
        TemplateBuilder b("ADRESS", "Adressen verwalten...", 305, 270);
        b.add(-1, ControlKind::GroupBox, "Anschrift", 4, 17, 196, 105);
        b.add(-1, ControlKind::StaticLeft, "Anrede", 10, 29, 44, 10);
        // The height of 90 includes the dropped-down list, so it may reach over the fields below.
        b.add(112, ControlKind::ComboDropDownList, "", 54, 27, 74, 90, {.tabStop = true, .verticalScroll = true});
        b.field("Name/Fa.", 103, 10, 40, 44, 136, 25);
        b.field("Zusatz 1", 102, 10, 53, 44, 136, 25);
        b.field("Zusatz 2", 156, 10, 66, 44, 136, 25);
        b.field("Strasse/Nr.", 105, 10, 79, 44, 136, 25);
        b.field("Plz / Ort", 106, 10, 92, 44, 26, 5);
        // The town has no label of its own, since "Plz / Ort" names both fields. Added here, it
        // follows the postcode in the tab order, which on Windows is the order of the controls.
        b.add(107, ControlKind::Edit, "", 82, 92, 108, 12, {.tabStop = true}, 25);
        b.field("Land", 104, 10, 105, 44, 80, 15);

        b.add(-1, ControlKind::GroupBox, "Ruf", 4, 124, 297, 50);
        b.field("Telefon", 108, 10, 133, 38, 84, 20);
        b.field("Telefax", 109, 10, 146, 38, 84, 20);
        b.field("BTX", 110, 10, 159, 38, 84, 20);
        b.add(-1, ControlKind::StaticLeft, "Bemerkung", 140, 135, 44, 10);
        b.add(111, ControlKind::Edit, "", 186, 132, 110, 38,
              {.multiLine = true, .tabStop = true, .verticalScroll = true}, 200);

        b.add(-1, ControlKind::GroupBox, "Bankverbindung", 4, 176, 297, 36);
        b.field("Bankinstitut", 114, 10, 185, 60, 130, 25);
        b.field("Bankleitzahl/Kz.", 115, 10, 198, 60, 66, 15);
        b.field("Kontonummer", 141, 142, 198, 50, 70, 15);

        const platform::ControlStyle list{.sorted = true, .tabStop = true, .verticalScroll = true};
        b.add(-1, ControlKind::StaticLeft, "Name...", 204, 17, 97, 9);
        b.add(148, ControlKind::ListBox, "", 204, 26, 97, 44, list);
        b.add(-1, ControlKind::StaticLeft, "Ort...", 204, 72, 97, 9);
        b.add(150, ControlKind::ListBox, "", 204, 81, 97, 41, list);

        b.letters(4, 215, 11, 11);
        // The three rows start 14 units apart. The letters marked by & differ throughout them, so
        // a new caption needs a free one.
        b.row(4, 229, 12,
              {{131, "<<", 22},
               {129, " <", 22},
               {128, " >", 22},
               {130, ">>", 22},
               {132, "&NEU", 40},
               {140, "S&uchen", 44}});
        b.row(4, 243, 12,
              {{125, "&Sichern", 44, ControlKind::DefPushButton},
               {126, "&Löschen", 44},
               {133, "Eingabe l&öschen", 64},
               {137, "Eingabe h&olen", 64},
               {136, "Eingabe ko&pieren", 69}});
        b.row(4, 257, 12, {{159, "&Drucken", 44}, {121, "Eti&kett", 44}, {155, "Adress&Brief", 54}});
        // Starting at 209 leaves 92 units for two buttons of 44 up to 301, the right edge of the
        // group boxes.
        b.row(209, 257, 12, {{139, "&Hilfe", 44}, {2, "&Zurück", 44}});
        return b.get();
    }();
    return templ;
}

} // namespace resources
