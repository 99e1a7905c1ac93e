/*
 * Builds the control layout of the dialog "UEBFOR" on the first call and hands out the same
 * template afterwards. The builder collects the controls section by section, with positions
 * written out as absolute dialog units, so a change in height in one section means shifting
 * everything below it. Labels and group boxes that need no handling share the id -1, so they can't
 * be addressed singly.
 */
#include "resources/dialogs/uebfor.h"

#include "resources/dialogs/template_builder.h"

namespace resources {

using platform::ControlKind;

// The form's sections from top to bottom in the order of the paper form, the alignment below them. The labels
// of the payer's account row and of field 115 have ids of their own: the cash-on-delivery form hides or renames
// them, and frame 133 marks the account row there.
const platform::DialogTemplate& uebforTemplate() {
    static const platform::DialogTemplate templ = [] {
        TemplateBuilder b("UEBFOR", "Zahlungsverkehr...", 300, 270);
        // Each box starts 2 units below the end of the one above: 17 + 72 = 89, so the next lies
        // at 91. Rows inside a box are 14 apart.
        b.add(-1, ControlKind::GroupBox, "Zahlungsempfänger", 4, 17, 292, 72);
        b.field("Name/Firma", 101, 10, 27, 58, 190, 40);
        b.field("Kontonummer", 103, 10, 41, 58, 80, 15);
        b.add(-1, ControlKind::StaticLeft, "BLZ/Kennz.", 156, 43, 46, 10);
        b.add(102, ControlKind::Edit, "", 202, 41, 80, 12, {.tabStop = true}, 15);
        b.field("bei", 104, 10, 55, 58, 190, 40);
        b.field("Betrag", 105, 10, 69, 58, 64, 12);

        b.add(-1, ControlKind::GroupBox, "Verwendungszweck", 4, 91, 292, 44);
        b.field("Zweck", 106, 10, 101, 58, 190, 40);
        b.field("Noch Zweck", 107, 10, 115, 58, 190, 40);

        b.add(-1, ControlKind::GroupBox, "Zahlungspflichtiger", 4, 137, 292, 58);
        b.field("Name/Firma", 108, 10, 147, 58, 190, 40);
        // Encloses the account row: it runs from 159 to 174, the edits from 161 to 173. It starts
        // hidden and shows up only when a procedure makes it visible.
        b.add(133, ControlKind::Frame, "", 8, 159, 284, 15, {.hidden = true});
        b.add(130, ControlKind::StaticLeft, "Kontonummer", 10, 163, 58, 10);
        b.add(109, ControlKind::Edit, "", 68, 161, 80, 12, {.tabStop = true}, 15);
        b.add(131, ControlKind::StaticLeft, "BLZ/Kennz.", 156, 163, 46, 10);
        b.add(110, ControlKind::Edit, "", 202, 161, 80, 12, {.tabStop = true}, 15);
        b.add(132, ControlKind::StaticLeft, "Bankinstitut", 10, 177, 58, 10);
        b.add(115, ControlKind::Edit, "", 68, 175, 190, 12, {.tabStop = true}, 40);

        b.add(-1, ControlKind::GroupBox, "Ausrichtung", 4, 197, 292, 30);
        const platform::ControlStyle list{.tabStop = true, .verticalScroll = true};
        b.add(-1, ControlKind::StaticLeft, "Horiz.", 10, 210, 28, 10);
        // As usual for Windows drop-down lists, the height of 80 covers the opened list, not the
        // closed field.
        b.add(125, ControlKind::ComboDropDownList, "", 38, 208, 36, 80, list);
        b.add(-1, ControlKind::StaticLeft, "Vertikal", 84, 210, 34, 10);
        b.add(127, ControlKind::ComboDropDownList, "", 118, 208, 36, 80, list);
        b.add(126, ControlKind::PushButton, "&Ausrichten", 166, 207, 60, 14, {.tabStop = true});

        b.row(4, 232, 14, {{111, "&Empfänger...", 70}, {117, "&Zahlung durch...", 76}, {119, "Inhalt l&öschen", 70}},
              4);
        b.row(4, 250, 14, {{116, "&Formular Drucken", 76}});
        // With the gap of 4 the row ends at 180 + 56 + 4 + 56 = 296, flush with the group boxes (4
        // + 292).
        b.row(180, 250, 14, {{120, "&Hilfe", 56}, {2, "&Zurück", 56}}, 4);
        return b.get();
    }();
    return templ;
}

} // namespace resources
