/*
 * Lays out two dialogs: the details of a single position, and a summary with six figures and four
 * ranking tables. Both builders append to the control list of a local template and share one
 * helper for push buttons, which sets the kind and the tab stop. Each template is made on the
 * first call to its function and then handed out by reference. The fixed texts share the id -1, so
 * they cannot be told apart by id.
 */
#include "resources/dialogs/aktges.h"

namespace resources {

using platform::ControlKind;

namespace {

// The style that every button made by addButton gets.
constexpr platform::ControlStyle kButton{.tabStop = true};

// Appends at the end, so the order of the calls is the order of the buttons in the template. The
// default height of 13 suits the function buttons; the callers pass 10 or 12 for the lower ones.
void addButton(platform::DialogTemplate& t, int id, const char* text, int x, int y, int cx, int cy = 13) {
    t.controls.push_back({id, ControlKind::PushButton, text, x, y, cx, cy, kButton});
}

} // namespace

// The detail list on the left under its column heads (the dialog paints the ruled frame around them); on the
// right a panel with the stepping buttons, the list of all positions, the views and the functions.
const platform::DialogTemplate& aktgesTemplate() {
    static const platform::DialogTemplate templ = [] {
        platform::DialogTemplate t{
            "AKTGES", "Gesamtinformation über einzelne Position ...", 10, 6, 357, 248, "Helv", 8, {}, {}};
        // This refers to the vector itself and not to an element, so it stays valid when the
        // vector grows, also through addButton, which appends to the same one.
        auto& c = t.controls;
        // The frame spans x 4 to 232 and y 40 to 54, closely around the five heads; the list
        // starts right at its lower edge.
        c.push_back({102, ControlKind::Frame, "", 4, 40, 228, 14});
        // The panel spans x 235 to 355. Its contents keep 3 units from either side, which leaves a
        // width of 114. It ends at y = 245, level with the list on the left.
        c.push_back({103, ControlKind::Frame, "", 235, 40, 120, 205});
        c.push_back({-1, ControlKind::StaticLeft, " Nr.", 7, 43, 26, 9});
        c.push_back({-1, ControlKind::StaticLeft, " TT.MM.JJ", 35, 43, 40, 9});
        c.push_back({-1, ControlKind::StaticLeft, " Kurs", 77, 43, 49, 9});
        c.push_back({-1, ControlKind::StaticCenter, "Differenz", 128, 43, 50, 9});
        c.push_back({-1, ControlKind::StaticCenter, "%", 182, 43, 48, 9});
        c.push_back({105, ControlKind::ListBox, "", 5, 54, 227, 191, {.tabStop = true, .verticalScroll = true}});
        // Four buttons of 27 with gaps of 2 make up the panel's 114 units.
        addButton(t, 109, "<<", 238, 44, 27, 12);
        addButton(t, 107, "<", 267, 44, 27, 12);
        addButton(t, 106, ">", 296, 44, 27, 12);
        addButton(t, 108, ">>", 325, 44, 27, 12);
        addButton(t, 111, "&Auswählen", 238, 57, 114, 10);
        // The list joins the button above without a gap (57 + 10 = 67). Since it is sorted, a
        // line's place need not match the order in which it was added.
        c.push_back({127,
                     ControlKind::ListBox,
                     "",
                     238,
                     67,
                     114,
                     37,
                     {.sorted = true, .tabStop = true, .verticalScroll = true}});
        // From here the rows are 15 units apart, 13 for the button and 2 for the gap. Half-width
        // buttons are 56 wide, as 56 + 2 + 56 = 114. Larger gaps set off the last two rows.
        addButton(t, 110, "&Gesamtübersicht", 238, 107, 114);
        addButton(t, 112, "&Monatsanzeige", 238, 122, 56);
        addButton(t, 113, "&Jahresanzeige", 296, 122, 56);
        addButton(t, 114, "A&kt. Anzeige", 238, 137, 56);
        addButton(t, 115, "Zei&chenstatistik", 296, 137, 56);
        addButton(t, 116, "Höch&ststände", 238, 152, 56);
        addButton(t, 117, "&Tiefststände", 296, 152, 56);
        addButton(t, 118, ">> Ge&winne", 238, 167, 56);
        addButton(t, 119, ">> &Verluste", 296, 167, 56);
        addButton(t, 120, "H&öchste GuV.", 238, 182, 114);
        addButton(t, 101, "Kurs &ändern", 238, 200, 56);
        addButton(t, 124, "&Drucken", 296, 200, 56);
        addButton(t, 121, "&Hilfe", 238, 228, 56);
        addButton(t, 122, "&Zurück", 296, 228, 56);
        return t;
    }();
    return templ;
}

// Under the header band the six figures in a frame, then the four tables of sixteen, two by two, and the
// buttons at the foot.
const platform::DialogTemplate& aktges1Template() {
    static const platform::DialogTemplate templ = [] {
        platform::DialogTemplate t{"AKTGES1", "Gesamtübersicht für ...", 40, 10, 203, 266, "Helv", 8, {}, {}};
        auto& c = t.controls;
        c.push_back({101, ControlKind::GroupBox, "", 4, 14, 195, 62});
        // Adds a caption and, 2 units to its right, a read-only field; the caption sits 2 units
        // lower so that the texts line up. "Gesamt:" at x = 10 with a width of 36 puts its field
        // at 48. Without a tab stop the fields are passed over by the Tab key.
        const auto field = [&c](int id, const char* label, int x, int y, int labelWidth) {
            c.push_back({-1, ControlKind::StaticLeft, label, x, y + 2, labelWidth, 9});
            c.push_back({id, ControlKind::Edit, "", x + labelWidth + 2, y, 40, 12, {.readOnly = true}});
        };
        field(102, "Gesamt:", 10, 20, 36);
        field(103, "Zugänge:", 10, 33, 36);
        field(104, "Abgänge:", 10, 46, 36);
        field(105, "Gleich:", 10, 59, 36);
        field(112, "Erster Eintrag:", 96, 20, 56);
        field(113, "Letzter Eintrag:", 96, 33, 56);
        const platform::ControlStyle list{.tabStop = true, .verticalScroll = true};
        // Stacks a caption, a rule one unit high and the list, 81 units in all. A table at y = 80
        // has its rule at 89 and its list from 91 to 161, which leaves 4 units before the next
        // pair at 165.
        const auto table = [&](int id, const char* label, int x, int y) {
            c.push_back({-1, ControlKind::StaticLeft, label, x + 1, y, 95, 9});
            c.push_back({-1, ControlKind::Frame, "", x + 1, y + 9, 60, 1});
            c.push_back({id, ControlKind::ListBox, "", x, y + 11, 95, 70, list});
        };
        table(106, "Höchstwerte:", 4, 80);
        table(107, "Tiefstwerte:", 104, 80);
        table(108, "Höchste Gewinne:", 4, 165);
        table(109, "Höchste Verluste:", 104, 165);
        // The lower tables end at 165 + 81 = 246, just above the buttons.
        addButton(t, 110, "&Drucken", 4, 250, 48, 12);
        addButton(t, 111, "&Hilfe", 104, 250, 46, 12);
        addButton(t, 114, "&Zurück", 153, 250, 46, 12);
        return t;
    }();
    return templ;
}

} // namespace resources
