#pragma once
#include "platform/dialog_template.h"

namespace resources {
// "AKTTAG": the current day.
const platform::DialogTemplate& akttagTemplate();
} // namespace resources
