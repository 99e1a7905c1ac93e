#pragma once
// The main window "QUOVIS": its picture and its command handler.

#include "platform/main_window.h"
#include "platform/surface.h"

#include <memory>

namespace shell {

std::unique_ptr<platform::MainWindow> createMainWindow();

// The main window's command handler: checks the command's precondition, sets DialogMode and carries it out.
void WNDPROC(platform::MainWindow& window, int command);

void paintMainWindow(platform::Surface& surface, const platform::Rect& client);

// Menu items 4240 and 4250 mirror their flags; unchecked at start when the flag is off.
void syncMenuChecks(platform::MainWindow& window);

} // namespace shell
