#pragma once
#include "platform/dialog_template.h"

namespace resources {
// "PWABFRAG": the start-up password prompt; it has no close command.
const platform::DialogTemplate& pwabfragTemplate();
} // namespace resources
