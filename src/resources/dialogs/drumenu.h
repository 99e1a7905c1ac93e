#pragma once

#include "platform/dialog_template.h"

namespace resources {

// The print layout: lines per page, margins, labels, letter format and the fonts of the print roles.
const platform::DialogTemplate& drumenuTemplate();

} // namespace resources
