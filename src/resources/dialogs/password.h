#pragma once
#include "platform/dialog_template.h"

namespace resources {
// "PASSWORD": define or change the password; the caption is set when it starts.
const platform::DialogTemplate& passwordTemplate();
} // namespace resources
