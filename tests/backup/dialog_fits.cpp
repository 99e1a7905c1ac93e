// The backup dialog, as it opens and while it copies, and the restore dialog with a backup read (see
// support/dialog_fit.h).
#include "dialog_fit.h"
#include "script_fixture.h"

#include "resources/dialogs/laufwerk.h"

#include <filesystem>
#include <string>

namespace {

// The drive holding a backup of the wide positions, with a file list as long and wide as such a backup gives.
const testing_support::ProgramDirectory& wideBackup() {
    static const testing_support::ProgramDirectory disk;
    return disk;
}

void writeWideBackup(const testing_support::ProgramDirectory&) {
    testing_support::writeWidePositions(wideBackup());
    // A full address book, cheap as a sparse file.
    wideBackup().write("A0000000.000", "");
    std::filesystem::resize_file(wideBackup().file("A0000000.000"), 32767 * 475);
}

const bool registered = testing_support::registerFitCases({
    {"RUECKSP", writeWideBackup,
     std::string(testing_support::kFreshStart) + "insert A " + wideBackup().path().string() +
         "\nmenu 6110\nselect 107 [-a-]\nclick 103\n"},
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
