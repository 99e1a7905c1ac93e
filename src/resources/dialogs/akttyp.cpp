/*
 * Lays out the dialog that picks a type by radio button. The captions stand in an array whose
 * index gives both the control number and the height of each button, so their order carries
 * meaning: entry 0 is the choice of all types, and the others must match the order of the type
 * names.
 */
#include "resources/dialogs/akttyp.h"

#include <array>

namespace resources {

using platform::ControlKind;

const platform::DialogTemplate& akttypTemplate() {
    static const platform::DialogTemplate templ = [] {
        // The letter after each "&" is the access key. All seventeen in this dialog, the three
        // push buttons included, differ, so a new caption needs a letter still free.
        static constexpr std::array<const char*, 14> kLabels{"A&lle Typen",
                                                             "Aktie (A&KT)",
                                                             "Aktienindex (AK&I)",
                                                             "Optionsschein (&OPT)",
                                                             "Warenterminmarkt (WA&T)",
                                                             "Finanzterminkontrakt (&FIK)",
                                                             "Währungsschein (W&GS)",
                                                             "Fond (FO&N)",
                                                             "Münzen Ankauf (&MUA)",
                                                             "Münzen Verkauf (M&UV)",
                                                             "Wechselkurs Ankauf (&WKA)",
                                                             "Wechselkurs Verkauf (WK&V)",
                                                             "Edelmetall (&EMT)",
                                                             "Sonstige (&SON)"};
        platform::DialogTemplate t{"AKTTYP", "Typ auswählen ...", 40, 20, 214, 186, "Helv", 8, {}, {}};
        t.controls.push_back({-1, ControlKind::GroupBox, "Typ", 8, 4, 130, 176});
        // Entry 13 gets the id 101 + 13 = 114 and y = 16 + 143 = 159. One more entry would get
        // 115, which is already kChoose, so the button ids in the header would have to move first.
        // The first button opens the group and holds its tab stop; within it the arrow keys move
        // on, as usual in Windows dialogs.
        for (std::size_t i = 0; i < kLabels.size(); ++i)
            t.controls.push_back({akttyp::kFirstButton + static_cast<int>(i),
                                  ControlKind::RadioButton,
                                  kLabels[i],
                                  16,
                                  16 + 11 * static_cast<int>(i),
                                  116,
                                  10,
                                  {.tabStop = i == 0, .group = i == 0}});
        // The group mark here ends the group of radio buttons; without it the push buttons would
        // count as part of that group.
        t.controls.push_back({akttyp::kChoose,
                              ControlKind::DefPushButton,
                              "&Auswahl",
                              148,
                              10,
                              56,
                              14,
                              {.tabStop = true, .group = true}});
        t.controls.push_back({akttyp::kHelp, ControlKind::PushButton, "&Hilfe", 148, 28, 56, 14, {.tabStop = true}});
        t.controls.push_back({akttyp::kBack, ControlKind::PushButton, "&Zurück", 148, 46, 56, 14, {.tabStop = true}});
        return t;
    }();
    return templ;
}

} // namespace resources
