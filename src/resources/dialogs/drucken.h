#pragma once

#include "platform/dialog_template.h"

namespace resources {

// The abort box of a print run.
const platform::DialogTemplate& druckenTemplate();

} // namespace resources
