/*
 * Builds the dialog that picks the main window's background, with one radio button per entry of
 * kBackgroundChoices and three push buttons below. The previews are not controls, so only their
 * buttons appear here. The template is built once and shared by later callers.
 */
#include "resources/dialogs/hingrund.h"

namespace resources {

using platform::ControlKind;

const platform::DialogTemplate& hingrundTemplate() {
    static const platform::DialogTemplate templ = [] {
        platform::DialogTemplate t{"HINGRUND", "Hintergrund auswählen...", 40, 20, 176, 158, "Helv", 8, {}, {}};
        bool first = true;
        // Placed near their pixel places; the dialog moves them exactly when it starts.
        for (const BackgroundChoice& choice : kBackgroundChoices) {
            // Turns pixels into dialog units for a font 6 pixels wide and 13 high, multiplying
            // before the integer division: (180, 170) becomes (120, 104). Only the first button
            // opens the group and takes the tab stop.
            t.controls.push_back({choice.buttonId,
                                  ControlKind::RadioButton,
                                  "",
                                  choice.buttonX * 4 / 6,
                                  choice.buttonY * 8 / 13,
                                  10,
                                  9,
                                  {.tabStop = first, .autoCheck = true, .group = first}});
            first = false;
        }
        // .group ends the radio group before the push buttons.
        t.controls.push_back({hingrund::kSet,
                              ControlKind::DefPushButton,
                              "Neu &einstellen",
                              8,
                              138,
                              60,
                              14,
                              {.tabStop = true, .group = true}});
        t.controls.push_back({hingrund::kHelp, ControlKind::PushButton, "&Hilfe", 74, 138, 44, 14, {.tabStop = true}});
        t.controls.push_back(
            {hingrund::kBack, ControlKind::PushButton, "&Zurück", 124, 138, 44, 14, {.tabStop = true}});
        return t;
    }();
    return templ;
}

} // namespace resources
