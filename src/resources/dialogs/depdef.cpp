/*
 * Lays out the dialog for defining a depot: input fields in two groups, a sorted list to jump to
 * another depot, and two rows of buttons. The controls are appended one by one to a template that
 * is built on the first call and shared afterwards. Captions and group boxes have the ids -1 to
 * -9, the other controls positive ones.
 */
#include "resources/dialogs/depdef.h"

namespace resources {

using platform::ControlKind;

// Below the header band the depot's marks and its holder in two groups on the left, the go-to list on the
// right, wide enough for a whole designation behind its tab stop at 70 units, two rows of buttons at the bottom.
const platform::DialogTemplate& depdefTemplate() {
    static const platform::DialogTemplate templ = [] {
        platform::DialogTemplate t{"DEPDEF", "Depot definieren...", 16, 16, 513, 200, "Helv", 8, {}, {}};
        // The last argument is the number of characters a field takes; the controls other than
        // input fields leave it at 0.
        auto add = [&t](int id, ControlKind kind, const char* text, int x, int y, int cx, int cy,
                        platform::ControlStyle style = {}, int limit = 0) {
            t.controls.push_back({id, kind, text, x, y, cx, cy, style, limit});
        };
        const platform::ControlStyle field{.tabStop = true};
        // The box spans x 8 to 252 and the fields in it end at 246 at most. Each caption sits 2
        // units below the top of its field so that the texts line up, and the lines are 16 units
        // apart.
        add(-1, ControlKind::GroupBox, "Depot-Kennzeichen...", 8, 30, 244, 78);
        add(-2, ControlKind::StaticLeft, "Depot-Nummer:", 14, 44, 60, 10);
        // The two numbers take up to 15 characters, the four descriptive fields up to 40. Code
        // that reads or stores these texts has to allow for the same lengths.
        add(111, ControlKind::Edit, "", 76, 42, 80, 12, field, 15);
        add(-3, ControlKind::StaticLeft, "Bank-Nummer:", 14, 60, 60, 10);
        add(108, ControlKind::Edit, "", 76, 58, 80, 12, field, 15);
        add(-4, ControlKind::StaticLeft, "Depot-Vermerk:", 14, 76, 60, 10);
        add(112, ControlKind::Edit, "", 76, 74, 170, 12, field, 40);
        add(-5, ControlKind::StaticLeft, "Depot-Bezeichnung:", 14, 92, 60, 10);
        add(114, ControlKind::Edit, "", 76, 90, 170, 12, field, 40);
        add(-6, ControlKind::GroupBox, "Depot-Inhaber...", 8, 112, 244, 46);
        add(-7, ControlKind::StaticLeft, "Name:", 14, 126, 60, 10);
        add(115, ControlKind::Edit, "", 76, 124, 170, 12, field, 40);
        add(-8, ControlKind::StaticLeft, "Anschrift:", 14, 142, 60, 10);
        add(113, ControlKind::Edit, "", 76, 140, 170, 12, field, 40);
        add(-9, ControlKind::StaticLeft, "Gehezu ...", 260, 30, 245, 10);
        // Being sorted, the list may order its lines differently from the order in which they were
        // added, so a line's index does not by itself identify a depot.
        add(107, ControlKind::ListBox, "", 260, 42, 245, 118,
            {.sorted = true, .tabStop = true, .verticalScroll = true});
        const platform::ControlStyle button{.tabStop = true};
        // As the default button this one answers the Enter key.
        add(143, ControlKind::DefPushButton, "&Sichern", 8, 164, 50, 14, button);
        // The steps are 26 units apart, 24 for the button and 2 for the gap. Their ids do not run
        // in screen order: 149, 147, 146, 148.
        add(149, ControlKind::PushButton, "<<", 64, 164, 24, 14, button);
        add(147, ControlKind::PushButton, "<", 90, 164, 24, 14, button);
        add(146, ControlKind::PushButton, ">", 116, 164, 24, 14, button);
        add(148, ControlKind::PushButton, ">>", 142, 164, 24, 14, button);
        add(102, ControlKind::PushButton, "&NEU", 172, 164, 50, 14, button);
        add(145, ControlKind::PushButton, "&Löschen", 260, 164, 56, 14, button);
        add(109, ControlKind::PushButton, "&Auswahl ...", 322, 164, 56, 14, button);
        add(110, ControlKind::PushButton, "D&rucken", 8, 182, 50, 14, button);
        add(101, ControlKind::PushButton, "&Hilfe", 387, 182, 56, 14, button);
        // The last button ends at 449 + 56 = 505, flush with the list above (260 + 245).
        add(150, ControlKind::PushButton, "&Zurück", 449, 182, 56, 14, button);
        return t;
    }();
    return templ;
}

} // namespace resources
