#pragma once
#include "platform/dialog_template.h"

namespace resources {
// "ZEITRAUM": the evaluation period.
const platform::DialogTemplate& zeitraumTemplate();
} // namespace resources
