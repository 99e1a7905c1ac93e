/*
 * Builds the dialog for the fee rates: a small table of fees against purchase and sale, with a
 * note and three buttons below. The rows come from a local array, so a further fee needs one more
 * entry there and room further down. The template is built on the first call, and later calls
 * return the same object.
 */
#include "resources/dialogs/gebuehr.h"

namespace resources {

using platform::ControlKind;

// One row per fee with its rate for purchases and for sales and the rate's unit; below them what the rates
// are taken of, where the lists drop down.
const platform::DialogTemplate& gebuehrTemplate() {
    static const platform::DialogTemplate templ = [] {
        platform::DialogTemplate t{"GEBUEHR", "Gebührensätze definieren...", 40, 30, 268, 150, "Helv", 8, {}, {}};
        auto add = [&t](int id, ControlKind kind, const char* text, int x, int y, int cx, int cy,
                        platform::ControlStyle style = {}) {
            t.controls.push_back({id, kind, text, x, y, cx, cy, style});
        };
        const platform::ControlStyle list{.sorted = true, .tabStop = true, .verticalScroll = true};
        add(-1, ControlKind::StaticLeft, "Einkauf", 100, 12, 50, 10);
        add(-2, ControlKind::StaticLeft, "Verkauf", 158, 12, 50, 10);
        struct Row {
            const char* label;
            int purchase;
            int sale;
            const char* unit;
        };
        // The sale list's id is the purchase list's id plus 3, as in 103 and 106. The ids do not
        // follow the order of the rows.
        const Row rows[] = {{"Provision:", 103, 106, "in 1/100"},
                            {"Börsen-Umsatzsteuer:", 101, 104, "in 1/1000"},
                            {"Courtage:", 102, 105, "in 1/1000"}};
        int y = 26;
        // Counts down so that each text gets its own id: the headings have -1 and -2, the three
        // rows take -3 to -8 and the note gets -9.
        int label = -3;
        for (const Row& row : rows) {
            add(label--, ControlKind::StaticLeft, row.label, 10, y + 2, 86, 10);
            add(row.purchase, ControlKind::ComboDropDownList, "", 100, y, 50, 80, list);
            add(row.sale, ControlKind::ComboDropDownList, "", 158, y, 50, 80, list);
            add(label--, ControlKind::StaticLeft, row.unit, 216, y + 2, 44, 10);
            // The rows start at 26, 46 and 66. A fourth would start at 86 and run into the note at
            // 96.
            y += 20;
        }
        add(label--, ControlKind::StaticLeft,
            "Provision in Prozent, Börsen-Umsatzsteuer und Courtage in Promille des Kurswerts (Kurs mal "
            "Stückzahl).",
            10, 96, 248, 20);
        const platform::ControlStyle button{.tabStop = true};
        add(1, ControlKind::DefPushButton, "&Neu einstellen", 10, 126, 70, 14, button);
        add(108, ControlKind::PushButton, "&Hilfe", 130, 126, 60, 14, button);
        add(2, ControlKind::PushButton, "&Zurück", 198, 126, 60, 14, button);
        return t;
    }();
    return templ;
}

} // namespace resources
