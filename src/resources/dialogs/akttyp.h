#pragma once
#include "platform/dialog_template.h"

namespace resources {
// "AKTTYP": the type filter; radio buttons 101 (all types) to 114 in the order of the type names.
const platform::DialogTemplate& akttypTemplate();
} // namespace resources
