/*
 * Gives access to two dialog templates, each a constant object shared by its callers.
 */
#pragma once

#include "platform/dialog_template.h"

namespace resources {

const platform::DialogTemplate& aktgesTemplate();
const platform::DialogTemplate& aktges1Template();

} // namespace resources
