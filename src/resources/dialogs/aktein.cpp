/*
 * Lays out the dialog for entering prices: a list with two input controls over it on the left, the
 * buttons on the right. The two paging groups offer the same five steps, one set saving first and
 * the other not, so each step needs two ids. The template is built on the first call and shared
 * afterwards.
 */
#include "resources/dialogs/aktein.h"

namespace resources {

using platform::ControlKind;

// The list's column heads sit over its tab stops (24 and 96 units); price field and sign box are moved over
// the selected line at run time. The paging groups and the other buttons form a column on the right.
const platform::DialogTemplate& akteinTemplate() {
    static const platform::DialogTemplate templ = [] {
        platform::DialogTemplate t{"AKTEIN", "Kurse eingeben ...", 20, 20, 320, 216, "Helv", 8, {}, {}};
        auto add = [&t](int id, ControlKind kind, const char* text, int x, int y, int cx, int cy,
                        platform::ControlStyle style = {}) {
            t.controls.push_back({id, kind, text, x, y, cx, cy, style});
        };
        const platform::ControlStyle button{.tabStop = true};
        // The captions and group boxes are numbered by hand, -1 to -4; the third head has the id
        // 102 and an empty text, to be filled at run time.
        add(-1, ControlKind::StaticLeft, " Nr.", 8, 20, 24, 10);
        add(-2, ControlKind::StaticLeft, " Position", 32, 20, 70, 10);
        add(102, ControlKind::StaticLeft, "", 106, 20, 70, 10);
        add(101, ControlKind::ListBox, "", 8, 30, 190, 178, {.tabStop = true, .verticalScroll = true});
        // Field and box start one unit below the list's top edge, level with its first line. They
        // come after the list in the template.
        add(113, ControlKind::Edit, "", 108, 31, 46, 12, {.tabStop = true});
        // The height of 46 leaves room for the opened list, as is usual for drop-down boxes in
        // Windows dialogs; the closed box is lower.
        add(116, ControlKind::ComboDropDown, "", 156, 31, 33, 46, {.tabStop = true, .verticalScroll = true});
        add(-3, ControlKind::GroupBox, " Sichern UND Blättern...", 206, 20, 106, 50);
        // The ids do not follow the order on screen: "<<", "<", ">" and ">>" are 107, 104, 106 and
        // 105 here, and 123, 121, 120 and 122 in the group below. Four buttons of 22 with gaps of
        // 2 fill the 94 units of the wide button.
        add(125, ControlKind::PushButton, "&Tag wählen", 212, 32, 94, 14, button);
        add(107, ControlKind::PushButton, "<<", 212, 50, 22, 14, button);
        add(104, ControlKind::PushButton, "<", 236, 50, 22, 14, button);
        add(106, ControlKind::PushButton, ">", 260, 50, 22, 14, button);
        add(105, ControlKind::PushButton, ">>", 284, 50, 22, 14, button);
        add(-4, ControlKind::GroupBox, " Blättern OHNE Sichern...", 206, 76, 106, 50);
        // The access key is the "a" here and the "T" in the group above, so that the two buttons
        // with the same caption stay apart on the keyboard.
        add(119, ControlKind::PushButton, "T&ag wählen", 212, 88, 94, 14, button);
        add(123, ControlKind::PushButton, "<<", 212, 106, 22, 14, button);
        add(121, ControlKind::PushButton, "<", 236, 106, 22, 14, button);
        add(120, ControlKind::PushButton, ">", 260, 106, 22, 14, button);
        add(122, ControlKind::PushButton, ">>", 284, 106, 22, 14, button);
        add(110, ControlKind::DefPushButton, "&Sichern", 212, 138, 94, 14, button);
        add(126, ControlKind::PushButton, "&Drucken", 212, 156, 94, 14, button);
        add(111, ControlKind::PushButton, "&Hilfe", 212, 174, 94, 14, button);
        add(112, ControlKind::PushButton, "&Zurück", 212, 192, 94, 14, button);
        return t;
    }();
    return templ;
}

} // namespace resources
