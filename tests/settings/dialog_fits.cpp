// The settings dialogs with the widest texts they take (see support/dialog_fit.h).
#include "dialog_fit.h"
#include "script_fixture.h"

#include <string>

namespace {

using testing_support::kFreshStart;
using testing_support::ProgramDirectory;

const std::string kLongestPassword(24, 'W');

// A directory past its first start, so that the start-up asks for the password.
void passwordStored(const ProgramDirectory& dir) {
    testing_support::runScript(dir, kFreshStart, "17.12.2026", testing_support::TestHost::headless);
}

const bool registered = testing_support::registerFitCases({
    {"PASSWORD_define", nullptr, "type 104 " + kLongestPassword + "\n"},
    {"PASSWORD_change", nullptr,
     std::string(kFreshStart) + "menu 4150\ntype 107 " + kLongestPassword + "\ntype 104 " + kLongestPassword + "\n"},
    {"PWABFRAG", passwordStored, "type 402 " + kLongestPassword + "\n"},
    {"ZEITRAUM", nullptr, std::string(kFreshStart) + "menu 4050\n"},
    {"AKTTAG", nullptr, std::string(kFreshStart) + "menu 4060\n"},
    {"AKTTYP", nullptr, std::string(kFreshStart) + "menu 4100\n"},
    {"HINGRUND", nullptr, std::string(kFreshStart) + "menu 4230\n"},
});

} // namespace
