// The dialogs of the program's top (see support/dialog_fit.h).
#include "dialog_fit.h"
#include "script_fixture.h"

#include <string>

namespace {

const bool registered = testing_support::registerFitCases({
    {"ABOUT", nullptr, std::string(testing_support::kFreshStart) + "menu 5050\n"},
});

} // namespace
