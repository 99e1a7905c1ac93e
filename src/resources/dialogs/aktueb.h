#pragma once
#include "platform/dialog_template.h"

namespace resources {
// "AKTUEB": the overview of one day's prices against the trading day before.
const platform::DialogTemplate& aktuebTemplate();
} // namespace resources
