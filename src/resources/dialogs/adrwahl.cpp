#include "resources/dialogs/adrwahl.h"

#include "resources/dialogs/template_builder.h"

namespace resources {

using platform::ControlKind;

// No caption: the header band tells what is listed. "Plz/ Ort" sits over the list's tab stop (127 units).
const platform::DialogTemplate& adrwahlTemplate() {
    static const platform::DialogTemplate templ = [] {
        TemplateBuilder b("ADRWAHL", "", 259, 293);
        b.add(-1, ControlKind::StaticLeft, "Name/ Fa.", 6, 19, 120, 9);
        b.add(-1, ControlKind::StaticLeft, "Plz/ Ort", 133, 19, 120, 9);
        b.add(101, ControlKind::ListBox, "", 6, 29, 247, 238,
              {.sorted = true, .tabStop = true, .verticalScroll = true});
        b.row(6, 273, 14, {{102, "&Auswählen", 60, ControlKind::DefPushButton}});
        b.row(133, 273, 14, {{103, "&Hilfe", 58}, {2, "&Zurück", 58}}, 4);
        platform::DialogTemplate t = b.get();
        t.windowTitle = "Adresse auswählen";
        return t;
    }();
    return templ;
}

} // namespace resources
