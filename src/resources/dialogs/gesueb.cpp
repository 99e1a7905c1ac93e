#include "resources/dialogs/gesueb.h"

namespace resources {

using platform::ControlKind;

namespace {

// A label with its field to the right, in rows of 14 units.
void addRow(std::vector<platform::ControlTemplate>& controls, int id, const char* label, int x, int y) {
    controls.push_back({-1, ControlKind::StaticLeft, label, x + 6, y + 2, 62, 10});
    controls.push_back({id, ControlKind::Edit, "", x + 70, y, 58, 12, {.readOnly = true}});
}

} // namespace

// The working directory across the top; below it the price figures and the memory estimate on the left, the
// depot figures and the rest on the right; the buttons at the foot.
const platform::DialogTemplate& gesuebTemplate() {
    static const platform::DialogTemplate templ = [] {
        platform::DialogTemplate t{"GESUEB", "Bestands-Information ...", 40, 20, 286, 170, "Helv", 8, {}, {}};
        auto& c = t.controls;
        c.push_back({-1, ControlKind::StaticLeft, "Arbeitsverzeichnis", 8, 10, 66, 10});
        c.push_back({111, ControlKind::Edit, "", 76, 8, 204, 12, {.readOnly = true, .tabStop = true}});
        c.push_back({-2, ControlKind::GroupBox, "Kurs-Einträge...", 6, 24, 136, 86});
        addRow(c, 104, "Anzahl Positionen", 6, 36);
        addRow(c, 103, "Anzahl Einträge", 6, 50);
        addRow(c, 105, "Einträge/ Position", 6, 64);
        addRow(c, 106, "Erster Eintrag", 6, 78);
        addRow(c, 107, "Letzter Eintrag", 6, 92);
        c.push_back({113, ControlKind::GroupBox, "", 6, 112, 136, 22});
        c.push_back({-1, ControlKind::StaticLeft, "Speicherbedarf", 12, 121, 62, 10});
        c.push_back({108, ControlKind::Edit, "", 76, 119, 62, 12, {.readOnly = true, .tabStop = true}});
        c.push_back({-3, ControlKind::GroupBox, "Depot-Einträge...", 146, 24, 134, 58});
        addRow(c, 114, "Anzahl Depots", 146, 36);
        addRow(c, 110, "Anzahl Einträge", 146, 50);
        addRow(c, 115, "Einträge/ Depot", 146, 64);
        c.push_back({-4, ControlKind::GroupBox, "Sonstiges...", 146, 86, 134, 48});
        addRow(c, 112, "Anzahl Adressen", 146, 98);
        addRow(c, 116, "Anzahl Bankverb.", 146, 112);
        c.push_back({109, ControlKind::PushButton, "&Hilfe", 170, 146, 52, 16, {.tabStop = true}});
        c.push_back({101, ControlKind::DefPushButton, "&Zurück", 228, 146, 52, 16, {.tabStop = true}});
        return t;
    }();
    return templ;
}

} // namespace resources
