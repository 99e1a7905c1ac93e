// The backup dialog, as it opens and while it copies (see support/dialog_fit.h).
#include "dialog_fit.h"
#include "script_fixture.h"

#include "resources/dialogs/laufwerk.h"

#include <string>

namespace {

const bool registered = testing_support::registerFitCases({
    {"LAUFWERK", nullptr, std::string(testing_support::kFreshStart) + "insert A /nonexistent\nkey Ctrl+S\n"},
    // While the files are copied, which no script line can wait for: the buttons give way to the notice in its
    // large font.
    {"LAUFWERK_waiting", nullptr, "", resources::laufwerkTemplate,
     [](platform::Dialog& box) {
         box.setText(101, "<Ziel-Laufwerk>");
         box.setControlFont(106, {"Roman", 24, 0, 700, false, false});
         for (const int button : {103, 104, 105})
             box.show(button, false);
         box.show(106, true);
         box.addItem(107, "[-a-]");
     }},
});

} // namespace
