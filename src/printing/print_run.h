#pragma once
// The print run: every printout of the program goes through it.

#include "platform/dialog.h"

#include <functional>
#include <string_view>

namespace platform {
class Printer;
}

namespace printing {

// Prints the printout of `printKind` (the DialogMode of the dialog or menu command that prints). `owner` is the
// dialog whose lists are printed (nullptr for runs started from the menu); it is disabled while the run lasts.
// Failures are reported to the user. A request while a run is active is ignored.
void printRun(platform::Dialog* owner, int printKind);

// A printout draws the pages of its print kind while the job is open; false when it has nothing to print
// (the run then aborts the job, so no empty document comes out). `owner` is the dialog that asked for the run.
using Printout = std::function<bool(const platform::Dialog* owner)>;

// Makes `printout` serve print kind `printKind`; the program's top connects every printout at start.
void registerPrintout(int printKind, Printout printout);

// Makes `printout` print the chart that is shown (chart display number not 0) instead of the list of the
// print kind, for the kinds whose dialogs show charts.
void registerChartPrintout(Printout printout);

// Prints `count` rows, counting them and letting the abort box react between them; stops when the user
// cancels or at the loop limit.
void printRows(int count, const std::function<void(int)>& printRow);

// Prints the lines of the owner's list `listId`, one row each.
void printListLines(const platform::Dialog* owner, int listId, const std::function<void(std::string_view)>& printLine);

// The printer service the runs use; set once at start (the executable gives the Qt printer, tests a
// recording one). Without one, every run reports that no printer is installed.
void installPrinter(platform::Printer* printer);
platform::Printer* installedPrinter();

} // namespace printing
