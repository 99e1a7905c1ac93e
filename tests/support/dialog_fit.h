#pragma once
// Every dialog of the program, opened on the Qt host with the widest texts its fields and lists take: the test
// (dialog_fit_test.cpp) dumps each open dialog and fails on any control or list line whose text does not fit
// (" overflow") and on any control that reaches beyond its dialog (" outside").
//
// A dialog joins by one entry in the table of its own subsystem, in tests/<subsystem>/dialog_fits.cpp (the
// test program takes every file of that name):
//
//     const bool registered = testing_support::registerFitCases({
//         {"AKTDEF", writeWidePositions, "key F2\ntype 106 " + testing_support::wideText(25) + "\n"},
//     });
//
// prepare (may be null) fills the fresh program directory; the script runs from the program's first start
// (kFreshStart has run) and leaves the dialog open, filled with the widest texts; the dump is taken then.
// A dialog that no script can hold open (the print abort box, which lives only while a print runs) is given
// by its template and the texts it shows instead. A dialog of the installer runs its script through `run`.

#include "program_directory.h"
#include "script_fixture.h"

#include "platform/dialog.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct FitCase {
    std::string name; // the template, "AKTDEF"
    std::function<void(const ProgramDirectory&)> prepare;
    std::string script;
    // For a dialog given by its template: the template, and what the program puts into it.
    std::function<const platform::DialogTemplate&()> templ = {};
    std::function<void(platform::Dialog&)> fill = {};
    // For a dialog of another program (the installer): runs the script on the screen in the prepared directory.
    std::function<ScriptResult(const ProgramDirectory&, std::string_view script)> run = {};
};

// Test output names a case by its name.
void PrintTo(const FitCase& c, std::ostream* out);

// Adds a subsystem's cases; returns true, so that a file registers them while the program starts.
bool registerFitCases(std::vector<FitCase> cases);
const std::vector<FitCase>& fitCases();

// A text of `length` characters in wide capitals as names and remarks have them ("GOLDBARREN 1 KG MUENZEN ...").
std::string wideText(std::size_t length);

// Positions with wide capitals in every column: 15-character names (the lists show 15) and one of 25, the
// widest type codes, dividends of ten characters as amounts have them, remarks with a line break; on 17.12.2026
// the first and third rise from the smallest price the trading day before to the largest, the others fall, all
// with two-letter signs. Their names, in file order:
const std::vector<std::string>& widePositionNames();
void writeWidePositions(const ProgramDirectory& dir);

} // namespace testing_support
