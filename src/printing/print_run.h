#pragma once
// The print run: every printout of the program goes through it.

#include "platform/dialog.h"

namespace platform {
class Printer;
}

namespace printing {

// Prints for the current DialogMode (the print kind). `owner` is the dialog whose lists are printed (nullptr
// for runs started from the menu); it is disabled while the run lasts. Failures are reported to the user. A
// request while a run is active is ignored.
void printRun(platform::Dialog* owner);

// The printer service the runs use; set once at start (the executable gives the Qt printer, tests a
// recording one). Without one, every run reports that no printer is installed.
void installPrinter(platform::Printer* printer);
platform::Printer* installedPrinter();

} // namespace printing
