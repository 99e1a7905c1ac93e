/*
 * Describes the password prompt shown at start-up: one masked field with buttons to confirm, end
 * the program or get help. The template is built once and shared.
 */
#include "resources/dialogs/pwabfrag.h"

namespace resources {

using platform::ControlKind;

const platform::DialogTemplate& pwabfragTemplate() {
    // With no system menu, the dialog offers "OK" and "Programmende" as its ways out. The 24
    // characters match the dialog that sets the password.
    static const platform::DialogTemplate templ{
        "PWABFRAG",
        "Passwort abfragen...",
        60,
        50,
        196,
        74,
        "Helv",
        8,
        {.systemMenu = false},
        {
            {-1, ControlKind::StaticLeft, "Bitte geben Sie Ihr Passwort ein", 12, 10, 172, 10},
            {pwabfrag::kPassword, ControlKind::Edit, "", 12, 24, 172, 12, {.password = true, .tabStop = true}, 24},
            {pwabfrag::kOk, ControlKind::DefPushButton, "&OK", 12, 48, 48, 14, {.tabStop = true}},
            {pwabfrag::kEndProgram, ControlKind::PushButton, "&Programmende", 68, 48, 64, 14, {.tabStop = true}},
            {pwabfrag::kHelp, ControlKind::PushButton, "&Hilfe", 140, 48, 44, 14, {.tabStop = true}},
        }};
    return templ;
}

} // namespace resources
