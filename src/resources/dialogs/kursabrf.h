/*
 * Declares access to the shared template of the price fetching dialog.
 */
#pragma once

#include "platform/dialog_template.h"

namespace resources {

const platform::DialogTemplate& kursabrfTemplate();

} // namespace resources
