// The evaluation dialogs with the widest texts they show (see support/dialog_fit.h).
#include "dialog_fit.h"
#include "price_files.h"
#include "script_fixture.h"

#include <string>

namespace {

using testing_support::kFreshStart;
using testing_support::ProgramDirectory;
using testing_support::wideText;

// A position with the longest name and type text and ten thousand prices that swing between the largest and the
// smallest price, with two-letter signs: five-digit places, the largest differences and percentages beyond
// 9999.99.
void writeWidePosition(const ProgramDirectory& dir) {
    const std::string name = wideText(25);
    evaluation::test::writePositions(dir, {{name, "WKV (Wechselkurs Verkauf)"}});
    std::string prices;
    for (int i = 0; i < 10000; ++i)
        prices += evaluation::test::entry("281299", i % 2 ? "00000001" : "09999999", i % 2 ? "PS" : "OS");
    dir.write(name.substr(0, 8) + ".WKV", prices);
}

const bool registered = testing_support::registerFitCases({
    {"AKTGES", writeWidePosition, std::string(kFreshStart) + "menu 1150\n"},
    {"AKTGES1", writeWidePosition, std::string(kFreshStart) + "menu 1150\nclick 110\n"},
});

} // namespace
