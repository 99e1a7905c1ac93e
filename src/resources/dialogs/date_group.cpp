/*
 * Appends the controls of a date entry group, a box with three short fields and dots between them,
 * to a template's list, so that several dialogs can share it.
 */
#include "resources/dialogs/date_group.h"

namespace resources {

using platform::ControlKind;

void addDateGroup(std::vector<platform::ControlTemplate>& controls, int dayId, int x, int y) {
    constexpr int kFieldWidth = 20;
    constexpr int kStep = 30;
    controls.push_back({-dayId, ControlKind::GroupBox, "TT.MM.JJ", x, y, kDateGroupWidth, kDateGroupHeight});
    for (int i = 0; i < 3; ++i) {
        // With x = 12 the fields start at 22, 52 and 82, and the dots fill the 10 units after the
        // first two.
        const int fieldX = x + 10 + i * kStep;
        controls.push_back({dayId + i, ControlKind::Edit, "", fieldX, y + 14, kFieldWidth, 12, {.tabStop = true}, 2});
        if (i < 2)
            controls.push_back({-(dayId + 1 + i), ControlKind::StaticCenter, ".", fieldX + kFieldWidth, y + 16,
                                kStep - kFieldWidth, 8});
    }
}

} // namespace resources
