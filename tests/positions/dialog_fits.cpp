// The position and price dialogs with the widest texts they show (see support/dialog_fit.h).
#include "dialog_fit.h"
#include "script_fixture.h"

#include <string>

namespace {

using testing_support::kFreshStart;
using testing_support::wideText;
using testing_support::writeWidePositions;

// The initialiser makes the call, so the cases are registered without anything else here using the
// constant. Each case has a name, the function that prepares its data, and a script that starts
// from kFreshStart and opens the dialog by key, click or menu. AKTUEB appears twice because click
// 110 after F3 gives a second state to measure.
const bool registered = testing_support::registerFitCases({
    {"AKTDEF", writeWidePositions,
     std::string(kFreshStart) + "key F2\ntype 106 " + wideText(25) +
         "\nselect 102 WKV (Wechselkurs Verkauf)\ntype 117 9999,99 DM\ntype 104 " + wideText(100) + "\n"},
    {"AUSWAHL", writeWidePositions, std::string(kFreshStart) + "key F2\nclick 109\n"},
    {"AKTEIN", writeWidePositions, std::string(kFreshStart) + "key F4\ntype 113 99999.99\ntype 116 OS\n"},
    {"AKTUEB", writeWidePositions, std::string(kFreshStart) + "key F3\n"},
    {"AKTUEB_legend", writeWidePositions, std::string(kFreshStart) + "key F3\nclick 110\n"},
    {"AKTALL", writeWidePositions, std::string(kFreshStart) + "key F3\nclick 104\n"},
    {"LOESCHEN", writeWidePositions, std::string(kFreshStart) + "menu 1170\n"},
});

} // namespace
