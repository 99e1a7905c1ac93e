/*
 * Hands the changed fields to the core store together with the program's directory and settings,
 * and turns every status other than ok into a German warning box and false.
 */
#include "ui/settings_saving.h"

#include "core/failure_cause.h"
#include "core/settings_store.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <string>

namespace ui {

bool storeSettings(std::initializer_list<core::SettingField> fields) {
    if (core::storeSetting(program().dir, program().settings, fields) == core::FileStatus::ok)
        return true;
    showWarning(std::string("Die Einstellung konnte nicht in ") + core::kSettingsFileName + " gespeichert werden (" +
                core::lastFailureCause() + ") - sie gilt nur bis zum Programmende!");
    return false;
}

} // namespace ui
