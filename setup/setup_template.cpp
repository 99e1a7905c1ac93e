#include "setup/setup_template.h"

#include "platform/message.h"

namespace setup {

using platform::ControlKind;

// The status above the directory, which has the whole width so that the widest proposed directory shows whole;
// the percentage bar under it, the buttons at the foot.
const platform::DialogTemplate& setupTemplate() {
    static const platform::DialogTemplate templ{
        "SETUP",
        "Setup",
        0,
        0,
        244,
        100,
        "Helv",
        8,
        {},
        {
            {kStatusText, ControlKind::StaticLeft, "", 10, 6, 224, 32},
            {-1, ControlKind::StaticLeft, "Installations-Directory:", 10, 40, 224, 9},
            {kDirectoryField,
             ControlKind::Edit,
             "",
             10,
             50,
             224,
             12,
             {.upperCase = true, .tabStop = true},
             kDirectoryLength},
            {kPercentageBar, ControlKind::Frame, "", 10, 66, 224, 12, {.hidden = true}},
            {platform::kIdOk, ControlKind::DefPushButton, "&Ok", 40, 82, 60, 14, {.tabStop = true}},
            {platform::kIdCancel, ControlKind::PushButton, "&Abbrechen", 144, 82, 60, 14, {.tabStop = true}},
        }};
    return templ;
}

} // namespace setup
