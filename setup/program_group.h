#pragma once
// The program group: the group with its name and one item per program of the program list, in the order of
// the list; a program whose item is in the group already gets no second one.

#include "setup/desktop_menu.h"
#include "setup/setup_run.h"

namespace setup {

void createProgramGroup(SetupRun& run, DesktopMenu& menu);

} // namespace setup
