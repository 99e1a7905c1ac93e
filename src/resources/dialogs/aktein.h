#pragma once
#include "platform/dialog_template.h"

namespace resources {
// "AKTEIN": the prices of one day for all positions.
const platform::DialogTemplate& akteinTemplate();
} // namespace resources
