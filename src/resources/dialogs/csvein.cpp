#include "resources/dialogs/csvein.h"

#include <array>

namespace resources {

using platform::ControlKind;

// File and position on top, what the import recognised below them, then the preview list with its column
// heads (120 to 125) over the list's tab stops (24, 62, 170, 208 and 226 units), wide enough for the longest
// reason of a refused row; the switch and the buttons at the foot.
const platform::DialogTemplate& csveinTemplate() {
    static const platform::DialogTemplate templ = [] {
        platform::DialogTemplate t{"CSVEIN", "Kurse aus CSV-Datei einlesen ...", 10, 10, 533, 276, "Helv", 8, {}, {}};
        auto add = [&t](int id, ControlKind kind, const char* text, int x, int y, int cx, int cy,
                        platform::ControlStyle style = {}, int limit = 0) {
            t.controls.push_back({id, kind, text, x, y, cx, cy, style, limit});
        };
        const platform::ControlStyle button{.tabStop = true};
        add(-1, ControlKind::StaticLeft, "CSV-&Datei:", 8, 24, 48, 10);
        add(101, ControlKind::Edit, "", 58, 22, 405, 12, {.tabStop = true}, 255);
        add(102, ControlKind::DefPushButton, "&Vorschau", 469, 21, 56, 14, button);
        add(-2, ControlKind::StaticLeft, "&Position für alle Zeilen:", 8, 42, 92, 10);
        add(103, ControlKind::ComboDropDownList, "", 102, 40, 248, 120, {.tabStop = true, .verticalScroll = true});
        add(-3, ControlKind::GroupBox, " Erkannt ", 8, 56, 517, 78);
        // The last line names every column of the file: three lines of room.
        for (int i = 0; i < 4; ++i)
            add(104 + i, ControlKind::StaticLeft, "", 14, 67 + 11 * i, 505, i < 3 ? 10 : 31);
        static constexpr std::array<std::pair<const char*, int>, 6> kHeads{
            {{" Zeile", 8}, {" Datum", 32}, {" Position", 70}, {" Kurs", 178}, {" Zch.", 216}, {" Ergebnis", 234}}};
        for (std::size_t i = 0; i < kHeads.size(); ++i) {
            const int next = i + 1 < kHeads.size() ? kHeads[i + 1].second : 525;
            add(120 + static_cast<int>(i), ControlKind::StaticLeft, kHeads[i].first, kHeads[i].second, 138,
                next - kHeads[i].second, 10);
        }
        add(108, ControlKind::ListBox, "", 8, 148, 517, 88, {.tabStop = true, .verticalScroll = true});
        add(110, ControlKind::CheckBox, "&Gute Zeilen speichern, fehlerhafte nur melden", 8, 240, 240, 10,
            {.tabStop = true, .autoCheck = true});
        add(111, ControlKind::PushButton, "&Einlesen", 8, 256, 56, 14, {.disabled = true, .tabStop = true});
        add(112, ControlKind::PushButton, "&Hilfe", 407, 256, 56, 14, button);
        add(113, ControlKind::PushButton, "&Zurück", 469, 256, 56, 14, button);
        return t;
    }();
    return templ;
}

} // namespace resources
