/*
 * Builds the small dialog that asks for a search text of at most 25 characters.
 */
#include "resources/dialogs/strsuch.h"

#include "resources/dialogs/template_builder.h"

namespace resources {

using platform::ControlKind;

const platform::DialogTemplate& strsuchTemplate() {
    static const platform::DialogTemplate templ = [] {
        TemplateBuilder b("STRSUCH", "Suchen nach Text...", 174, 69);
        b.add(-1, ControlKind::StaticLeft, "Suchen nach ...", 8, 10, 158, 9);
        b.add(103, ControlKind::Edit, "", 8, 21, 158, 12, {.tabStop = true}, 25);
        // The gap of 4 makes the row 3 * 50 + 2 * 4 = 158 units wide, like the field above.
        b.row(8, 43, 14, {{1, "S&uchen...", 50, ControlKind::DefPushButton}, {109, "&Hilfe", 50}, {2, "&Zurück", 50}},
              4);
        return b.get();
    }();
    return templ;
}

} // namespace resources
