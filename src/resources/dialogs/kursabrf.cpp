/*
 * Builds the dialog that fetches prices: a list of the positions that have a source, a check box
 * for replacing days already present, a text area and the buttons. The list and the text start
 * empty and are filled while the dialog runs. The template is built once and shared by later
 * callers.
 */
#include "resources/dialogs/kursabrf.h"

namespace resources {

using platform::ControlKind;

const platform::DialogTemplate& kursabrfTemplate() {
    static const platform::DialogTemplate templ = [] {
        platform::DialogTemplate t{"KURSABRF", "Kurse abrufen ...", 30, 20, 300, 196, "Helv", 8, {}, {}};
        auto add = [&t](int id, ControlKind kind, const char* text, int x, int y, int cx, int cy,
                        platform::ControlStyle style = {}, int limit = 0) {
            t.controls.push_back({id, kind, text, x, y, cx, cy, style, limit});
        };
        add(-1, ControlKind::StaticLeft, "Positionen mit Kursquelle:", 8, 22, 200, 10);
        add(101, ControlKind::ListBox, "", 8, 34, 284, 90, {.tabStop = true, .verticalScroll = true});
        add(102, ControlKind::CheckBox, "Vorhandene Tage &ersetzen", 8, 128, 200, 10,
            {.tabStop = true, .autoCheck = true});
        // At 26 units high it has room for more than one line, and it ends at 168, just above the
        // buttons at 174.
        add(103, ControlKind::StaticLeft, "", 8, 142, 284, 26);
        add(1, ControlKind::DefPushButton, "&Abrufen", 8, 174, 56, 14, {.tabStop = true, .group = true});
        add(104, ControlKind::PushButton, "&Hilfe", 174, 174, 56, 14, {.tabStop = true});
        add(105, ControlKind::PushButton, "&Zurück", 236, 174, 56, 14, {.tabStop = true});
        return t;
    }();
    return templ;
}

} // namespace resources
