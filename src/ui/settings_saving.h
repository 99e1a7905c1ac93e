#pragma once
// Storing changed settings from a dialog.

#include "core/persisted_settings.h"

#include <initializer_list>

namespace ui {

// Stores `fields` of the program's settings in the settings file. A failure is told with the file's name and
// its cause (the change then lasts until the program ends) and gives false: no success message may follow.
bool storeSettings(std::initializer_list<core::SettingField> fields);

} // namespace ui
