/*
 * Builds the dialog that works out the cost of a purchase: input fields for quantity and fees, a
 * read-only total, and buttons to calculate, adapt fees or reset. The fields come from a local
 * array, and a running y places them and then the total. The template is built on the first call
 * and shared by later ones.
 */
#include "resources/dialogs/kaufen.h"

namespace resources {

using platform::ControlKind;

// Under the header band the quantity, the six fees and the total in one column, the buttons beside them.
const platform::DialogTemplate& kaufenTemplate() {
    static const platform::DialogTemplate templ = [] {
        platform::DialogTemplate t{"KAUFEN", "Kauf-Berechnung ...", 30, 20, 300, 200, "Helv", 8, {}, {}};
        auto add = [&t](int id, ControlKind kind, const char* text, int x, int y, int cx, int cy,
                        platform::ControlStyle style = {}, int limit = 0) {
            t.controls.push_back({id, kind, text, x, y, cx, cy, style, limit});
        };
        const platform::ControlStyle field{.tabStop = true};
        struct Row {
            int id;
            const char* label;
            int limit;
        };
        // The last number limits the text length, so the quantity takes at most 5 characters and a
        // fee 8.
        const Row rows[] = {{111, "Stückzahl:", 5},
                            {134, "Provision:", 8},
                            {135, "Courtage:", 8},
                            {136, "Börsen-Umsatzsteuer:", 8},
                            {137, "Abwicklungs-Gebühren:", 8},
                            {138, "Eigene Spesen:", 8},
                            {139, "Fremde Spesen:", 8}};
        int y = 40;
        int label = -1;
        for (const Row& row : rows) {
            add(label--, ControlKind::StaticLeft, row.label, 10, y + 2, 86, 10);
            add(row.id, ControlKind::Edit, "", 100, y, 60, 12, field, row.limit);
            // The quantity gets a wider gap to set it apart from the fees: the fields start at 40,
            // 62, 78, 94, 110, 126 and 142.
            y += row.id == 111 ? 22 : 16;
        }
        // After the loop y is 158, so the total stands at 166. The label takes the last number,
        // -8, after -1 to -7 for the rows.
        add(label, ControlKind::StaticLeft, "GESAMT:", 10, y + 10, 86, 10);
        add(112, ControlKind::Edit, "", 100, y + 8, 60, 12, {.readOnly = true});
        const platform::ControlStyle button{.tabStop = true};
        add(103, ControlKind::DefPushButton, "&Berechnen", 172, 40, 118, 14, button);
        add(101, ControlKind::PushButton, "&Einkauf-Gebühren anpassen...", 172, 62, 118, 14, button);
        add(105, ControlKind::PushButton, "&Gebührensätze anpassen...", 172, 80, 118, 14, button);
        add(114, ControlKind::PushButton, "&Rücksetzen", 172, 98, 118, 14, button);
        add(107, ControlKind::PushButton, "&Hilfe", 172, 164, 56, 14, button);
        add(108, ControlKind::PushButton, "&Zurück", 234, 164, 56, 14, button);
        return t;
    }();
    return templ;
}

} // namespace resources
