#pragma once
// The menu bar and accelerator table "QUOVIS" of the main window.

#include "platform/main_window.h"

#include <vector>

namespace resources {

std::vector<platform::MenuPopup> mainMenu();
std::vector<platform::Accelerator> mainAccelerators();

} // namespace resources
