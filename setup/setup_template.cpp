#include "setup/setup_template.h"

#include "platform/message.h"

namespace setup {

using platform::ControlKind;

const platform::DialogTemplate& setupTemplate() {
    static const platform::DialogTemplate templ{
        "SETUP",
        "Setup",
        0,
        0,
        244,
        92,
        "Helv",
        8,
        {},
        {
            {kStatusText, ControlKind::StaticLeft, "", 10, 6, 224, 32},
            {-1, ControlKind::StaticLeft, "Installations-Directory:", 10, 44, 86, 9},
            {kDirectoryField,
             ControlKind::Edit,
             "",
             96,
             42,
             138,
             12,
             {.upperCase = true, .tabStop = true},
             kDirectoryLength},
            {kPercentageBar, ControlKind::Frame, "", 10, 58, 224, 12, {.hidden = true}},
            {platform::kIdOk, ControlKind::DefPushButton, "&Ok", 40, 74, 60, 14, {.tabStop = true}},
            {platform::kIdCancel, ControlKind::PushButton, "&Abbrechen", 144, 74, 60, 14, {.tabStop = true}},
        }};
    return templ;
}

} // namespace setup
