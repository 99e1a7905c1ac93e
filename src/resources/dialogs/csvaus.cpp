/*
 * Lays out the dialog for writing prices to a CSV file: the file name, the scope, the arrangement
 * of the rows and the buttons. The two sets of radio buttons are kept apart by group marks, so the
 * order of the controls matters as much as their positions.
 */
#include "resources/dialogs/csvaus.h"

#include "resources/dialogs/date_group.h"

namespace resources {

using platform::ControlKind;

const platform::DialogTemplate& csvausTemplate() {
    static const platform::DialogTemplate templ = [] {
        platform::DialogTemplate t{"CSVAUS", "Kurse in CSV-Datei ausgeben ...", 30, 20, 300, 196, "Helv", 8, {}, {}};
        auto add = [&t](int id, ControlKind kind, const char* text, int x, int y, int cx, int cy,
                        platform::ControlStyle style = {}, int limit = 0) {
            t.controls.push_back({id, kind, text, x, y, cx, cy, style, limit});
        };
        // The access key of a caption leads to the control that follows it in the template, so the
        // file name field must come directly after this one.
        add(-1, ControlKind::StaticLeft, "CSV-&Datei:", 8, 24, 48, 10);
        add(101, ControlKind::Edit, "", 58, 22, 234, 12, {.tabStop = true}, 255);
        add(-2, ControlKind::GroupBox, " Umfang ", 8, 40, 284, 80);
        // Opens the first set: 102, 103 and 105 exclude one another. The combo box and the date
        // fields between them and 110 carry no group mark, so they do not split the set.
        add(102, ControlKind::RadioButton, "&Alle Positionen", 16, 52, 130, 10,
            {.tabStop = true, .autoCheck = true, .group = true});
        add(103, ControlKind::RadioButton, "&Eine Position:", 16, 66, 88, 10, {.autoCheck = true});
        add(104, ControlKind::ComboDropDownList, "", 108, 64, 176, 120, {.tabStop = true, .verticalScroll = true});
        add(105, ControlKind::RadioButton, "Ein &Tag für alle Positionen:", 16, 90, 124, 10, {.autoCheck = true});
        // Uses 106 to 108 for the fields and -106 to -108 for box and dots.
        addDateGroup(t.controls, 106, 150, 80);
        add(-3, ControlKind::GroupBox, " Aufbau ", 8, 124, 284, 38);
        // The new group mark lets this pair be chosen independently of the scope above.
        add(110, ControlKind::RadioButton, "&Lang: eine Zeile je Position und Tag", 16, 136, 260, 10,
            {.tabStop = true, .autoCheck = true, .group = true});
        add(111, ControlKind::RadioButton, "&Breit: eine Zeile je Tag, eine Spalte je Position", 16, 148, 260, 10,
            {.autoCheck = true});
        // Ends the second set of radio buttons.
        add(1, ControlKind::DefPushButton, "&Ausgeben", 8, 172, 56, 14, {.tabStop = true, .group = true});
        add(112, ControlKind::PushButton, "&Hilfe", 174, 172, 56, 14, {.tabStop = true});
        add(113, ControlKind::PushButton, "&Zurück", 236, 172, 56, 14, {.tabStop = true});
        return t;
    }();
    return templ;
}

} // namespace resources
