// The import and export dialogs with the widest texts they show (see support/dialog_fit.h).
#include "dialog_fit.h"
#include "script_fixture.h"

#include <string>

namespace {

using testing_support::ProgramDirectory;
using testing_support::widePositionNames;

// Rows of the widest kinds: a 25-character name with the largest price replacing the stored one, the smallest
// price for a day not stored yet, and rows refused for the longest reasons.
void writeWideCsv(const ProgramDirectory& dir) {
    testing_support::writeWidePositions(dir);
    dir.write("kurse.csv", "Datum;Name;Kurs;Zeichen\n"
                           "16.12.2026;" +
                               widePositionNames()[3] + ";99.999,99;OS\n15.12.2026;" + widePositionNames()[0] +
                               ";0,01;PS\n31.02.2026;" + widePositionNames()[1] + ";12,50;\n15.12.2026;" +
                               widePositionNames()[2] + ";1.234;\n");
}

// A bank's export for one position: every column of the file is named under "Erkannt", most of them unread.
void writeBankExport(const ProgramDirectory& dir) {
    testing_support::writeWidePositions(dir);
    dir.write("export.csv", "Datum;Eröffnung;Tageshoch;Tagestief;Schlusskurs;Umsatz in Stück;Umsatz in Euro\n"
                            "16.12.2026;12,10;12,80;11,95;12,50;1.234.567;15.432.087,50\n");
}

const std::string kImport = std::string(testing_support::kFreshStart) + "menu 6300\ntype 101 kurse.csv\nclick 102\n";

const bool registered = testing_support::registerFitCases({
    {"CSVEIN_preview", writeWideCsv, kImport},
    // Refused rows keep everything from being stored: the summary with its counts and the rows' reasons.
    {"CSVEIN_summary", writeWideCsv, kImport + "click 111\n"},
    {"CSVEIN_columns", writeBankExport,
     std::string(testing_support::kFreshStart) + "menu 6300\ntype 101 export.csv\nselect 103 " +
         widePositionNames()[0] + "\nclick 102\n"},
    {"CSVAUS", testing_support::writeWidePositions,
     std::string(testing_support::kFreshStart) + "menu 6310\ntype 101 /home/anna-lena/Dokumente/Kurse 2026.csv\n" +
         "check 103 on\nselect 104 " + widePositionNames()[3] + "\n"},
});

} // namespace
