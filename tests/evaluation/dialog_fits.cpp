// The evaluation dialogs with the widest texts they show (see support/dialog_fit.h).
#include "dialog_fit.h"
#include "price_files.h"
#include "script_fixture.h"

#include "evaluation/inventory_texts.h"
#include "resources/dialogs/gesueb.h"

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
    // The absolute difference: a date range and the widest figure with its direction in every line.
    {"AKTQUI", testing_support::writeWidePositions, std::string(kFreshStart) + "menu 2250\n"},
    // The largest counts the files reach (500 positions and depots with 32000 entries each, the fullest address
    // file) take gigabytes of data, so the figures are given as the dialog writes them.
    {"GESUEB", nullptr, "", resources::gesuebTemplate,
     [](platform::Dialog& box) {
         box.setText(111, "/home/anna-lena/.local/share/tickora");
         for (const int id : {104, 114})
             box.setText(id, "500");
         for (const int id : {103, 110})
             box.setText(id, "16000000");
         for (const int id : {105, 115})
             box.setText(id, "32000.00");
         box.setText(106, evaluation::inventoryDateText(core::CalendarDay{28, 2, 1980}));
         box.setText(107, evaluation::inventoryDateText(core::CalendarDay{31, 12, 2079}));
         box.setText(112, "32767");
         box.setText(116, "10");
         box.setText(108, "5039773375 Byte");
     }},
    {"AKTGES", writeWidePosition, std::string(kFreshStart) + "menu 1150\n"},
    {"AKTGES1", writeWidePosition, std::string(kFreshStart) + "menu 1150\nclick 110\n"},
});

} // namespace
