#pragma once
#include "platform/dialog_template.h"

namespace resources {

// "GRAFIK": the chart window; the whole client area is the chart, with five buttons along the bottom.
const platform::DialogTemplate& grafikTemplate();

} // namespace resources
