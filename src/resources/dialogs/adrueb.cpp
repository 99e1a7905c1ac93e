/*
 * Lays out the address overview: sort buttons on top, a sorted list under three headings, then the
 * letters and the command buttons. The template is built once and shared by later calls.
 */
#include "resources/dialogs/adrueb.h"

#include "resources/dialogs/template_builder.h"

namespace resources {

using platform::ControlKind;

// The column headings sit over the list's tab stops (119 and 240 units from its left edge).
const platform::DialogTemplate& adruebTemplate() {
    static const platform::DialogTemplate templ = [] {
        TemplateBuilder b("ADRUEB", "Adressenübersicht...", 360, 253);
        b.row(6, 19, 13,
              {{104, "Sortieren nach &Name ...", 112},
               {114, "Sortieren nach &Plz/Ort ...", 112},
               {115, "Sortieren nach S&traße ...", 114}});
        // The headings are read-only fields with ids of their own and no text here, so it can be
        // set later; without a tab stop, Tab passes them by.
        const platform::ControlStyle heading{.readOnly = true};
        b.add(108, ControlKind::Edit, "", 6, 36, 119, 12, heading);
        // The list starts at 6, so its tab stops fall at 6 + 119 = 125 and 6 + 240 = 246, where
        // this heading and the next begin. Move them together.
        b.add(109, ControlKind::Edit, "", 125, 36, 121, 12, heading);
        b.add(110, ControlKind::Edit, "", 246, 36, 108, 12, heading);
        b.add(106, ControlKind::ListBox, "", 6, 49, 348, 146,
              {.sorted = true, .tabStop = true, .verticalScroll = true});
        b.letters(6, 198, 13, 11);
        b.row(6, 213, 14,
              {{122, "&Bearbeiten", 56, ControlKind::DefPushButton},
               {105, "&Liste drucken", 62},
               {119, "Einzeln &drucken", 68},
               {101, "Etiket&t", 48},
               {120, "Adress&Brief", 56}});
        b.row(6, 231, 14, {{123, "S&uchen", 56}});
        b.row(248, 231, 14, {{102, "&Hilfe", 52}, {2, "&Zurück", 52}});
        return b.get();
    }();
    return templ;
}

} // namespace resources
