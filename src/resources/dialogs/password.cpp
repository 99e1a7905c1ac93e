/*
 * Describes the dialog that sets a password, with two masked fields under labels that start empty.
 * The labels have ids of their own so that their texts can be set at run time. The template is
 * shared.
 */
#include "resources/dialogs/password.h"

namespace resources {

using platform::ControlKind;

const platform::DialogTemplate& passwordTemplate() {
    // Both fields take at most 24 characters, the same limit as the start-up prompt. A longer
    // password could not be typed there.
    static const platform::DialogTemplate templ{
        "PASSWORD",
        "Passwort",
        60,
        40,
        200,
        100,
        "Helv",
        8,
        {},
        {
            {password::kOldLabel, ControlKind::StaticLeft, "", 14, 12, 172, 10},
            {password::kOldPassword, ControlKind::Edit, "", 14, 24, 172, 12, {.password = true, .tabStop = true}, 24},
            {password::kNewLabel, ControlKind::StaticLeft, "", 14, 42, 172, 10},
            {password::kNewPassword, ControlKind::Edit, "", 14, 54, 172, 12, {.password = true, .tabStop = true}, 24},
            {password::kSet, ControlKind::DefPushButton, "Neu &einstellen", 14, 76, 60, 14, {.tabStop = true}},
            {password::kHelp, ControlKind::PushButton, "&Hilfe", 80, 76, 50, 14, {.tabStop = true}},
            {password::kBack, ControlKind::PushButton, "&Zurück", 136, 76, 50, 14, {.tabStop = true}},
        }};
    return templ;
}

} // namespace resources
