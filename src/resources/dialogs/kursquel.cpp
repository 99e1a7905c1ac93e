/*
 * Builds the dialog that assigns a price source to each position: a list to pick from, one edit
 * field for the source, a line of text and the buttons. Saving and testing are separate buttons.
 * The template is built once and shared by later callers.
 */
#include "resources/dialogs/kursquel.h"

namespace resources {

using platform::ControlKind;

const platform::DialogTemplate& kursquelTemplate() {
    static const platform::DialogTemplate templ = [] {
        platform::DialogTemplate t{"KURSQUEL", "Kursquellen ...", 30, 20, 300, 196, "Helv", 8, {}, {}};
        auto add = [&t](int id, ControlKind kind, const char* text, int x, int y, int cx, int cy,
                        platform::ControlStyle style = {}, int limit = 0) {
            t.controls.push_back({id, kind, text, x, y, cx, cy, style, limit});
        };
        add(-1, ControlKind::StaticLeft, "&Positionen und ihre Kursquellen:", 8, 22, 200, 10);
        add(101, ControlKind::ListBox, "", 8, 34, 284, 98, {.tabStop = true, .verticalScroll = true});
        // A label's shortcut key moves to the next control that can take the focus, so this label
        // must stay directly before field 102, as the heading above must before the list.
        add(-1, ControlKind::StaticLeft, "&Quelle:", 8, 140, 40, 10);
        add(102, ControlKind::Edit, "", 50, 138, 242, 12, {.tabStop = true}, 255);
        add(103, ControlKind::StaticLeft, "", 8, 156, 284, 10);
        add(1, ControlKind::DefPushButton, "&Sichern", 8, 174, 56, 14, {.tabStop = true, .group = true});
        add(104, ControlKind::PushButton, "&Testen", 70, 174, 56, 14, {.tabStop = true});
        add(105, ControlKind::PushButton, "&Hilfe", 174, 174, 56, 14, {.tabStop = true});
        add(106, ControlKind::PushButton, "&Zurück", 236, 174, 56, 14, {.tabStop = true});
        return t;
    }();
    return templ;
}

} // namespace resources
