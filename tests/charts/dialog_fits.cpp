// The chart window and the chart layout (see support/dialog_fit.h).
#include "dialog_fit.h"
#include "script_fixture.h"

#include <string>

namespace {

const std::string kStart = testing_support::kFreshStart;

const bool registered = testing_support::registerFitCases({
    // A quick info chart with its numbers shown: the button reads "Text aus".
    {"GRAFIK", testing_support::writeWidePositions, kStart + "menu 2250\nclick 103\nclick 104\n"},
    {"GRLAYOUT", nullptr, kStart + "menu 4220\n"},
});

} // namespace
