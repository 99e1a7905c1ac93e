/*
 * Lays out the dialog that lists a depot's entries with their totals. One function fills a
 * template with controls, placing the repeated parts from two small tables by loop and the rest
 * singly. The empty right-aligned texts carry positive ids and stand for figures filled in
 * elsewhere, while the fixed captions get negative ones. All positions are in dialog units.
 */
#include "resources/dialogs/aktdpl.h"

namespace resources {

using platform::ControlKind;

// The column heads sit over the list's tab stops (31, 65, 105, 145, 205 and 243 units); under the list the
// totals, a row each for the stock, the sales and the result, with the total quantity on the left and the
// results in per cent on the right.
const platform::DialogTemplate& aktdplTemplate() {
    // The lambda runs once, on the first call. Later calls return a reference to the same constant
    // object, which lives until the program ends.
    static const platform::DialogTemplate templ = [] {
        platform::DialogTemplate t{"AKTDPL", "Übersicht über Depot ...", 8, 8, 412, 276, "Helv", 8, {}, {}};
        auto add = [&t](int id, ControlKind kind, const char* text, int x, int y, int cx, int cy,
                        platform::ControlStyle style = {}) {
            t.controls.push_back({id, kind, text, x, y, cx, cy, style});
        };
        // Fixed texts count down from -1: the heads take -1 to -7, the captions below the list -8
        // to -16. A new text in between shifts the ids after it.
        int label = -1;
        const struct {
            const char* text;
            int x;
            int width;
        } heads[] = {
            {" INFO...", 0, 31},          {" Datum", 31, 34},    {" Anzahl", 65, 40},           {" Kurs", 105, 40},
            {" Gesamt ohne NK", 145, 60}, {" Nebenk.", 205, 38}, {" Gesamt incl. NK", 243, 153}};
        // The x values in the table count from the list's left edge, hence the added 8. The last
        // head ends at 8 + 243 + 153 = 404, which is also the list's right edge (8 + 396).
        for (const auto& head : heads)
            add(label--, ControlKind::StaticLeft, head.text, 8 + head.x, 28, head.width, 10);
        add(404, ControlKind::ListBox, "", 8, 38, 396, 158, {.tabStop = true, .verticalScroll = true});

        add(label--, ControlKind::StaticLeft, " Anzahl", 8, 204, 54, 10);
        add(103, ControlKind::StaticRight, "", 8, 216, 54, 10);
        add(label--, ControlKind::StaticRight, "Kurswert ", 128, 204, 60, 10);
        add(label--, ControlKind::StaticRight, "Nebenkosten", 192, 204, 52, 10);
        add(label--, ControlKind::StaticRight, "Gesamt", 248, 204, 62, 10);
        add(label--, ControlKind::StaticRight, "Ergebnis ohne NK", 316, 204, 88, 10);
        // The ids follow no regular step from row to row, so each row names its three.
        const struct {
            const char* label;
            int value, fees, total;
        } rows[] = {{" Bestand...", 101, 105, 109}, {" Verkauf...", 102, 107, 110}, {" GuV/ Summe...", 106, 108, 111}};
        // The rows land at y = 216, 228 and 240. The result column on the right uses the same
        // three heights for figure, caption and figure, so a change of the step must be made there
        // too.
        int y = 216;
        for (const auto& row : rows) {
            add(label--, ControlKind::StaticLeft, row.label, 66, y, 58, 10);
            add(row.value, ControlKind::StaticRight, "", 128, y, 60, 10);
            add(row.fees, ControlKind::StaticRight, "", 192, y, 52, 10);
            add(row.total, ControlKind::StaticRight, "", 248, y, 62, 10);
            y += 12;
        }
        add(113, ControlKind::StaticRight, "", 316, 216, 88, 10);
        add(label--, ControlKind::StaticRight, "Ergebnis incl. NK", 316, 228, 88, 10);
        add(114, ControlKind::StaticRight, "", 316, 240, 88, 10);
        const platform::ControlStyle button{.tabStop = true};
        add(115, ControlKind::PushButton, "&Drucken", 8, 256, 56, 14, button);
        add(112, ControlKind::DefPushButton, "&Gehezu", 68, 256, 56, 14, button);
        add(118, ControlKind::PushButton, "&Hilfe", 284, 256, 56, 14, button);
        add(119, ControlKind::PushButton, "&Zurück", 348, 256, 56, 14, button);
        return t;
    }();
    return templ;
}

} // namespace resources
