/*
 * Builds the layout of the deposit entry dialog in code, because much of it repeats: purchase and
 * sale have the same figures in two columns. Small tables pair each label with its control ids,
 * and loops place them while y moves down. The dialog procedure's ids are therefore found in these
 * tables as well as in the single calls.
 */
#include "resources/dialogs/aktdep.h"

namespace resources {

using platform::ControlKind;

// Under the header band the position with its numbers and remark; below them the purchase and the sale side by
// side, one row per figure, the gains and the fee buttons on the right; browsing, storing and the lists at
// the bottom.
const platform::DialogTemplate& aktdepTemplate() {
    static const platform::DialogTemplate templ = [] {
        platform::DialogTemplate t{"AKTDEP", "Depoteintrag bearbeiten ...", 10, 6, 458, 268, "Helv", 8, {}, {}};
        // Appends to t, so the order of the calls becomes the order of the controls and, on
        // Windows, the tab order.
        auto add = [&t](int id, ControlKind kind, const char* text, int x, int y, int cx, int cy,
                        platform::ControlStyle style = {}, int limit = 0) {
            t.controls.push_back({id, kind, text, x, y, cx, cy, style, limit});
        };
        const platform::ControlStyle field{.tabStop = true};
        // Computed figures take no input and have no tab stop, so Tab goes from entry field to
        // entry field.
        const platform::ControlStyle shown{.readOnly = true};
        // Counts down so that each label gets an id of its own, from -1 for the position to -21
        // for the last gain. A label put in between shifts the ids after it.
        int label = -1;
        add(label--, ControlKind::StaticLeft, "Position:", 8, 36, 50, 10);
        add(141, ControlKind::ComboDropDown, "", 60, 34, 132, 100,
            {.sorted = true, .tabStop = true, .verticalScroll = true}, 25);
        add(label--, ControlKind::StaticLeft, "Auftr.-Nr:", 210, 36, 40, 10);
        add(130, ControlKind::Edit, "", 252, 34, 74, 12, field, 15);
        add(label--, ControlKind::StaticLeft, "KennNr.:", 340, 36, 34, 10);
        add(133, ControlKind::Edit, "", 376, 34, 74, 12, field, 15);
        add(label--, ControlKind::StaticLeft, "Bemerkung:", 8, 52, 40, 10);
        add(131, ControlKind::Edit, "", 50, 50, 400, 12, field, 99);

        add(label--, ControlKind::StaticLeft, " EINKAUF:", 110, 68, 68, 10);
        add(label--, ControlKind::StaticLeft, " VERKAUF:", 186, 68, 68, 10);
        add(label--, ControlKind::StaticLeft, "Datum (TT/MM/JJ):", 8, 82, 98, 10);
        // Day, month and year are three fields of 18 units set 21 apart: 110, 131 and 152 for the
        // purchase, 186, 207 and 228 for the sale. Their ids are not consecutive in the first
        // group, hence the array.
        for (const auto& [first, x] : {std::pair{107, 110}, std::pair{153, 186}}) {
            const int ids[] = {first, first == 107 ? 111 : 154, first == 107 ? 112 : 155};
            for (int i = 0; i < 3; ++i)
                add(ids[i], ControlKind::Edit, "", x + 21 * i, 80, 18, 12, field, 2);
        }
        struct Row {
            const char* label;
            int purchase;
            int sale;
            int limit;
        };
        // The ids follow no common step, so each row names both of its own.
        const Row rows[] = {{"Kurs/ Preis:", 114, 106, 8},         {"Stückzahl:", 115, 142, 5},
                            {"Provision:", 134, 143, 8},           {"Courtage:", 135, 144, 8},
                            {"Börsen-Umsatzsteuer:", 136, 145, 8}, {"Abwicklungs-Gebühren:", 137, 146, 8},
                            {"Eigene Spesen:", 138, 147, 8},       {"Fremde Spesen:", 139, 149, 8}};
        int y = 96;
        // Eight rows of 14 units take y from 96 to 208. The totals below then end at 224, just
        // above the buttons at 228; one more row would run into them.
        for (const Row& row : rows) {
            add(label--, ControlKind::StaticLeft, row.label, 8, y + 2, 98, 10);
            add(row.purchase, ControlKind::Edit, "", 110, y, 62, 12, field, row.limit);
            add(row.sale, ControlKind::Edit, "", 186, y, 62, 12, field, row.limit);
            y += 14;
        }
        add(label--, ControlKind::StaticLeft, "GESAMT:", 8, y + 6, 98, 10);
        add(108, ControlKind::Edit, "", 110, y + 4, 62, 12, shown);
        add(102, ControlKind::Edit, "", 186, y + 4, 62, 12, shown);

        const struct {
            const char* label;
            int id;
        } gains[] = {{"Kursgewinn einzeln:", 110},
                     {"Kursgewinn gesamt", 117},
                     {"Kursgewinn in %:", 122},
                     {"Gewinn gesamt:", 151},
                     {"Gewinn gesamt in %:", 152}};
        // y starts again level with the date fields. The five gains end at 148, clear of the fee
        // buttons at 164.
        y = 80;
        for (const auto& gain : gains) {
            add(label--, ControlKind::StaticLeft, gain.label, 298, y + 2, 82, 10);
            add(gain.id, ControlKind::Edit, "", 382, y, 68, 12, shown);
            y += 14;
        }
        const platform::ControlStyle button{.tabStop = true};
        add(158, ControlKind::PushButton, "&Einkauf-Gebühren ...", 298, 164, 152, 14, button);
        add(159, ControlKind::PushButton, "&Verkauf-Gebühren ...", 298, 182, 152, 14, button);
        add(157, ControlKind::PushButton, "&Gebühren-Sätze ...", 298, 200, 152, 14, button);

        add(125, ControlKind::PushButton, "<<", 8, 228, 24, 14, button);
        add(123, ControlKind::PushButton, "<", 34, 228, 24, 14, button);
        add(121, ControlKind::PushButton, ">", 60, 228, 24, 14, button);
        add(124, ControlKind::PushButton, ">>", 86, 228, 24, 14, button);
        add(118, ControlKind::PushButton, "&NEU", 118, 228, 48, 14, button);
        // The default button, which Enter presses on Windows.
        add(156, ControlKind::DefPushButton, "&Sichern", 170, 228, 48, 14, button);
        add(119, ControlKind::PushButton, "&Löschen", 222, 228, 48, 14, button);
        add(150, ControlKind::PushButton, "&Drucken", 274, 228, 48, 14, button);
        add(126, ControlKind::PushButton, "&Ankaufliste ...", 8, 246, 72, 14, button);
        add(104, ControlKind::PushButton, "Verkaufsl&iste ...", 84, 246, 72, 14, button);
        add(120, ControlKind::PushButton, "&Bestandsliste ...", 160, 246, 72, 14, button);
        add(127, ControlKind::PushButton, "&Hilfe", 334, 246, 56, 14, button);
        // Ends at 394 + 56 = 450, the right edge shared with the fields and fee buttons above.
        add(128, ControlKind::PushButton, "&Zurück", 394, 246, 56, 14, button);
        return t;
    }();
    return templ;
}

} // namespace resources
