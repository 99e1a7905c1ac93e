#pragma once
#include "platform/dialog_template.h"

namespace resources {

// "GRLAYOUT": the chart kind and the grid lines.
const platform::DialogTemplate& grlayoutTemplate();

} // namespace resources
