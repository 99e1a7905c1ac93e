#include "resources/dialogs/aktueb.h"

namespace resources {

using platform::ControlKind;

// The column heads sit over the list's tab stops (23, 44, 117, 163, 220, 275 and 295 units); the list is wide
// enough for the percentage, which lands on the default stops past the last one. Below the list three rows of
// buttons: paging, the functions on the selected position, the charts and the rest.
const platform::DialogTemplate& aktuebTemplate() {
    static const platform::DialogTemplate templ = [] {
        platform::DialogTemplate t{"AKTUEB", "Übersicht über Kurswerte...", 10, 10, 392, 232, "Helv", 8, {}, {}};
        auto add = [&t](int id, ControlKind kind, const char* text, int x, int y, int cx, int cy,
                        platform::ControlStyle style = {}) {
            t.controls.push_back({id, kind, text, x, y, cx, cy, style});
        };
        add(-1, ControlKind::StaticLeft, " Nr.", 8, 20, 23, 10);
        add(-2, ControlKind::StaticLeft, " Typ", 31, 20, 21, 10);
        add(-3, ControlKind::StaticLeft, " Position", 52, 20, 73, 10);
        add(119, ControlKind::StaticLeft, "Dividende", 125, 20, 46, 10);
        add(401, ControlKind::StaticLeft, "", 171, 20, 57, 10);
        add(410, ControlKind::StaticLeft, "", 228, 20, 55, 10);
        add(-4, ControlKind::StaticLeft, "Differenz    ( % )", 283, 20, 102, 10);
        add(404, ControlKind::ListBox, "", 8, 30, 376, 140, {.tabStop = true, .verticalScroll = true});
        struct Row {
            int id;
            const char* text;
            int width;
        };
        const platform::ControlStyle button{.tabStop = true};
        const auto row = [&](int y, std::initializer_list<Row> buttons) {
            int x = 8;
            for (const Row& b : buttons) {
                add(b.id, ControlKind::PushButton, b.text, x, y, b.width, 14, button);
                x += b.width + 2;
            }
        };
        row(176, {{109, "<<", 52},
                  {107, "<", 22},
                  {106, ">", 22},
                  {108, ">>", 52},
                  {112, "&Erster Tag", 46},
                  {118, "Let&zter Tag", 46},
                  {120, "Tag &wählen", 46},
                  {103, "&Gehezu Typ", 46}});
        row(194, {{111, "Kurse &erfassen", 56},
                  {104, "&Alle Kurse...", 56},
                  {121, "Detail-&Info", 56},
                  {101, "Kau&fen...", 56},
                  {110, "Zei&chen ...", 56},
                  {122, "&Löschen", 56}});
        row(212, {{105, "&Kurse absolut", 56},
                  {114, "Zugang a&bsolut", 56},
                  {115, "Zugang in &%", 56},
                  {113, "&Drucken", 56},
                  {116, "&Hilfe", 56},
                  {117, "&Zurück", 56}});
        return t;
    }();
    return templ;
}

} // namespace resources
