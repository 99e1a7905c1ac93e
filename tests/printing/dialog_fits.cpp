// The print layout and the abort box of a print run (see support/dialog_fit.h).
#include "dialog_fit.h"
#include "script_fixture.h"

#include "resources/dialogs/drucken.h"

#include <string>

namespace {

const bool registered = testing_support::registerFitCases({
    {"DRUMENU", nullptr, std::string(testing_support::kFreshStart) + "menu 4210\n"},
    // The longest title of a print kind, and a printer line as a PDF job in the default data directory has it.
    {"DRUCKEN", nullptr, "", resources::druckenTemplate,
     [](platform::Dialog& box) {
         box.setText(101, "Höchste Gewinne/Verluste grafisch");
         box.setText(102, "PDF auf /home/anna-lena/.local/share/tickora/Druck");
     }},
});

} // namespace
