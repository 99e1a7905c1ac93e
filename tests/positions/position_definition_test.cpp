/*
 * Drives the position definition dialog and compares the transcript, the position file aktdef.000
 * and the positions' price files with what is expected. A script case goes from starting files
 * through a script to expected transcript lines and expected files, where std::nullopt stands for
 * a file that must be gone. Two orders meet here: the file is sorted by type code and then name,
 * the list box by name, so a list index and a record number can differ. The last test queues steps
 * on the dialog itself instead, because it looks at painted text.
 */
#include "dialog_fixture.h"
#include "positions/aktdef.h"
#include "records.h"
#include "script_cases.h"
#include "ui/program.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace positions {
namespace {

using test::entry;
using test::informationLine;
using test::positionBytes;
using test::questionLine;
using test::warningLine;
using testing_support::ScriptCase;

// Every case runs inside the open position definition.
void runCases(const std::vector<ScriptCase>& cases) {
    // The menu command goes in front of each script, so the cases start with the dialog's own
    // controls and must not open it themselves.
    testing_support::runCases(cases, "menu 1050\n");
}

// Both records have type AKT, so the name alone decides their order: in a file holding the two,
// ALPHA is record 1 and BETA record 2.
const PositionRecord kAlpha = position("ALPHA", "AKT Aktie");
const PositionRecord kBeta = position("BETA", "AKT Aktie");
// The entry of 05.03.93 stands before that of 04.03.93. Renames are checked byte for byte against
// this string, so a rename that sorted or rewrote the prices would show up.
const std::string kPrices = entry("050393", "00012345", "G ") + entry("040393");

// Beside the shown position the list highlights that position, however it was reached; a new one highlights none.
TEST(PositionDefinition, TheListHighlightsThePositionShown) {
    // Each pair is a file name and its content. In the expected list lines, "\\t\\x051" is a tab,
    // the marker byte 5 and then record number 1; the last digit does not belong to the byte's
    // code.
    const std::vector<std::pair<std::string, std::string>> three = {
        {"aktdef.000", positionBytes({kAlpha, kBeta, position("GAMMA", "AKT Aktie")})}};
    // Control 146 goes to the next position, 147 to the previous, 148 to the last, 149 to the
    // first, and 116 starts a new one. List 107 is dumped after the move, so each case sees the
    // highlight that the move left behind.
    runCases({
        {"at the start", three, "dump 107\n", {"  item 0 selected \"ALPHA\\t\\x051\""}, {}},
        {"next",
         three,
         "click 146\ndump 107\n",
         {"  item 0 \"ALPHA\\t\\x051\"", "  item 1 selected \"BETA\\t\\x052\""},
         {}},
        {"last, then previous", three, "click 148\nclick 147\ndump 107\n", {"  item 1 selected \"BETA\\t\\x052\""}, {}},
        {"first after last",
         three,
         "click 148\nclick 149\ndump 107\n",
         {"  item 0 selected \"ALPHA\\t\\x051\"", "  item 2 \"GAMMA\\t\\x053\""},
         {}},
        {"a new position",
         three,
         "click 148\nclick 116\ndump 107\n",
         {"  item 0 \"ALPHA\\t\\x051\"", "  item 1 \"BETA\\t\\x052\"", "  item 2 \"GAMMA\\t\\x053\""},
         {}},
    });
}

// A position is stored by typing the name into 106, choosing the type in 102 and clicking 143; 116
// then clears the way for the next one. ALPHA is stored first but ends as record 2, because ZINC
// has type AKI, which sorts before AKT. The list still shows ALPHA as item 0, with number 2 behind
// its marker.
TEST(PositionDefinition, StoringNewPositions) {
    // In the umlaut case the second position gets no type of its own: the AKT chosen for the first
    // one survives the click on 116. The case with input errors goes through one obstacle per
    // click on 143: an empty name, the dot in A.B, then the missing type.
    runCases({
        {"types sort before names",
         {},
         "type 106 ALPHA\nselect 102 AKT Aktie\nclick 143\nclick 116\n"
         "type 106 ZINC\nselect 102 AKI Aktienindex\nclick 143\ndump 107\n",
         // ZINC, just stored, is shown and highlighted
         {informationLine(1001), "  item 0 \"ALPHA\\t\\x052\"", "  item 1 selected \"ZINC\\t\\x051\""},
         {{"aktdef.000", positionBytes({position("ZINC", "AKI Aktienindex"), kAlpha})}}},
        {"umlauts: plain vowel as typed for the first position, upper case once the file exists",
         {},
         "type 106 MÜNCHENER\nselect 102 AKT Aktie\nclick 143\nclick 116\n"
         "type 106 KÖLN AG\nclick 143\n",
         {},
         {{"aktdef.000", positionBytes({position("KOLN AG", "AKT Aktie"), position("MuNCHENER", "AKT Aktie")})}}},
        {"nothing to print yet; input errors one at a time, then '@' is accepted",
         {},
         "click 110\nclick 143\ntype 106 A.B\nclick 143\ntype 106 A@B\nclick 143\nselect 102 FON Fond\ntype 117 1,50\n"
         "click 143\n",
         {warningLine(601), warningLine(1005), warningLine(1004), warningLine(1007), informationLine(1001)},
         {{"aktdef.000",
           [] {
               // position() takes no dividend, so the record is completed in a lambda that is
               // called on the spot. "1,50" must arrive in the field exactly as typed into control
               // 117.
               PositionRecord record = position("A@B", "FON Fond");
               core::setFieldText(record.dividend, "1,50", 1);
               return positionBytes({record});
           }()}}},
        {"the first 8 characters decide, whatever the type",
         {{"aktdef.000", positionBytes({position("ALPHABET1", "AKT Aktie")})}},
         "click 116\ntype 106 ALPHABET2\nselect 102 AKI Aktienindex\nclick 143\n",
         {warningLine(1006)},
         {{"aktdef.000", positionBytes({position("ALPHABET1", "AKT Aktie")})}}},
        {"names that differ only in case would share a price file",
         {{"aktdef.000", positionBytes({position("MuNCHENER", "AKT Aktie")})}},
         "click 116\ntype 106 MÜNCHENER\nselect 102 AKT Aktie\nclick 143\n",
         {warningLine(1006)},
         {{"aktdef.000", positionBytes({position("MuNCHENER", "AKT Aktie")})}}},
    });
}

// A price file is found only through its name, built from the position's name and type code: ALPHA
// with AKT gives ALPHAFFF.AKT, and ALPHA AG gives ALPHAFAG.AKT. Changing either part must
// therefore rename the file as well, or the prices would lose their position. Where the new name
// is taken, both the position file and the price files have to stay as they were.
TEST(PositionDefinition, ChangingAndDeleting) {
    // With its new type, BETA moves from record 2 to record 1 but stays item 1 in the list, which
    // sorts by name. After a deletion the dialog shows the first position, not the neighbour of
    // the deleted one, and an empty name once none is left.
    runCases({
        {"a new name renames the price file",
         {{"aktdef.000", positionBytes({kAlpha})}, {"ALPHAFFF.AKT", kPrices}},
         "type 106 ALPHA AG\nclick 143\n",
         {informationLine(1002)},
         {{"aktdef.000", positionBytes({position("ALPHA AG", "AKT Aktie")})},
          {"ALPHAFAG.AKT", kPrices},
          {"ALPHAFFF.AKT", std::nullopt}}},
        {"a new type moves the position and renames its price file",
         {{"aktdef.000", positionBytes({kAlpha, kBeta})}, {"BETAFFFF.AKT", kPrices}},
         "click 146\nselect 102 AKI Aktienindex\nclick 143\ndump 107\n",
         {"  item 1 selected \"BETA\\t\\x051\""},
         {{"aktdef.000", positionBytes({position("BETA", "AKI Aktienindex"), kAlpha})},
          {"BETAFFFF.AKI", kPrices},
          {"BETAFFFF.AKT", std::nullopt}}},
        {"a change that would take over another position's price file is refused",
         {{"aktdef.000", positionBytes({kAlpha, kBeta})}, {"ALPHAFFF.AKT", kPrices}},
         "click 146\ntype 106 ALPHA\nclick 143\n",
         {warningLine(1006)},
         {{"aktdef.000", positionBytes({kAlpha, kBeta})}, {"ALPHAFFF.AKT", kPrices}}},
        {"a rename onto a price file of no position is refused, so that its prices are not lost",
         {{"aktdef.000", positionBytes({kAlpha})}, {"ALPHAFFF.AKT", kPrices}, {"ALPHAFAG.AKT", entry("010193")}},
         "type 106 ALPHA AG\nclick 143\n",
         {warningLine("Die Kursdatei ALPHAFAG.AKT gibt es bereits, ohne dass eine Position zu ihr gehört. Bitte "
                      "benennen Sie sie um oder löschen Sie sie, bevor Sie die Position so ändern.")},
         {{"aktdef.000", positionBytes({kAlpha})}, {"ALPHAFFF.AKT", kPrices}, {"ALPHAFAG.AKT", entry("010193")}}},
        {"deleting the only position removes both files",
         {{"aktdef.000", positionBytes({kAlpha})}, {"ALPHAFFF.AKT", kPrices}},
         "click 145\nanswer ok\ndump 106\n",
         {questionLine(true), informationLine(1003), "control 106 edit enabled visible \"\""},
         {{"aktdef.000", std::nullopt}, {"ALPHAFFF.AKT", std::nullopt}}},
        {"cancelling the question keeps everything",
         {{"aktdef.000", positionBytes({kAlpha})}, {"ALPHAFFF.AKT", kPrices}},
         "click 145\nanswer cancel\n",
         {questionLine(false)},
         {{"aktdef.000", positionBytes({kAlpha})}, {"ALPHAFFF.AKT", kPrices}}},
        {"deleting the second of three shows the first",
         {{"aktdef.000", positionBytes({kAlpha, kBeta, position("GAMMA", "AKT Aktie")})}},
         "click 146\nclick 145\nanswer ok\ndump 106\n",
         {"control 106 edit enabled visible \"ALPHA\""},
         {{"aktdef.000", positionBytes({kAlpha, position("GAMMA", "AKT Aktie")})}}},
    });
}

// Runs the same full file through both ways of storing: a new position would be number 501 and is
// refused with the file unchanged, while changing one of the 500 adds no record and goes through.
TEST(PositionDefinition, FiveHundredPositionsAreTheLimitForNewOnesOnly) {
    std::vector<PositionRecord> records;
    for (int i = 0; i < 500; ++i) {
        // Eight bytes are enough for "P000" to "P499" with the terminating NUL.
        char name[8];
        // The zero padding makes bytewise order equal to counting order, so the records are
        // already sorted the way the file needs them.
        std::snprintf(name, sizeof name, "P%03d", i);
        records.push_back(position(name, "AKT Aktie"));
    }
    std::vector<PositionRecord> changed = records;
    // The dialog opens on the first record, so the X typed into 117 lands in record 0; the other
    // 499 must come back unchanged.
    core::setFieldText(changed[0].dividend, "X", 1);
    runCases({
        {"the 501st is refused",
         {{"aktdef.000", positionBytes(records)}},
         "click 116\ntype 106 NEW\nselect 102 AKT Aktie\nclick 143\n",
         {informationLine(8006)},
         {{"aktdef.000", positionBytes(records)}}},
        {"a change still works",
         {{"aktdef.000", positionBytes(records)}},
         "type 117 X\nclick 143\n",
         {informationLine(1002)},
         {{"aktdef.000", positionBytes(changed)}}},
    });
}

TEST(PositionDefinition, BrowsingAndPickingFollowRecordNumbers) {
    // Sorted by type code, then bytewise, so MZ comes before MuNCHEN in the file ('Z' < 'u'); the lists sort
    // without regard to case, which puts MuNCHEN (record 3) before MZ (record 2).
    const std::string file = positionBytes(
        {position("ZINC", "AKI Aktienindex"), position("MZ", "AKT Aktie"), position("MuNCHEN", "AKT Aktie")});
    const std::string shows = "control 106 edit enabled visible ";
    // After 149 the first record is shown, so the following 147 has nowhere to go and ZINC stays.
    // Both lists offer MuNCHEN where the file has MZ, so a pick that used the line index would
    // show the wrong position; the number behind the marker leads to record 3. Leaving the
    // selection list with button 2 ends it with 0 and keeps the shown position.
    runCases({
        {"buttons",
         {{"aktdef.000", file}},
         "click 148\ndump 106\nclick 147\ndump 106\nclick 149\nclick 147\ndump 106\n",
         {shows + "\"MuNCHEN\"", shows + "\"MZ\"", shows + "\"ZINC\""},
         {}},
        {"double click on a list line",
         {{"aktdef.000", file}},
         "dblclick 107 #0\ndump 106\n",
         {shows + "\"MuNCHEN\""},
         {}},
        {"the selection list",
         {{"aktdef.000", file}},
         "click 109\ndump 101\nselect 101 #1\nclick 102\ndump 106\nclick 149\nclick 109\nclick 2\ndump 106\n",
         {"open AUSWAHL \"Übersicht über Positionen ...\"", "  item 0 selected \"AKI\\t| ZINC\\t| \\t| \\t\\x051\"",
          "  item 1 \"AKT\\t| MuNCHEN\\t| \\t| \\t\\x053\"", "end AUSWAHL 1", shows + "\"MuNCHEN\"", "end AUSWAHL 0",
          shows + "\"ZINC\""},
         {}},
    });
}

class PositionDefinitionHeader : public test::DialogTest {};

// All steps are queued before the dialog opens and then run in that order, with one look at the
// painted header before the first position, after storing it and after starting a new one.
TEST_F(PositionDefinitionHeader, CountsAndCurrentPosition) {
    std::vector<std::vector<std::string>> painted;
    const auto paintNow = [&](platform::Dialog& dialog) { painted.push_back(paintedTexts(dialog)); };
    then(paintNow);
    then([](platform::Dialog& dialog) {
        dialog.userType(106, "ALPHA");
        // Picks the type by index; which type it is has no influence on the two numbers in the
        // header.
        dialog.userSelect(102, 0);
        dialog.userClick(143);
    });
    then(paintNow);
    // Starting a new position stores nothing: the count stays at 1 while the current number
    // already moves to 2, one past the count.
    then([](platform::Dialog& dialog) { dialog.userClick(116); });
    then(paintNow);
    then([](platform::Dialog& dialog) { dialog.userClick(150); });

    EXPECT_EQ(openPositionDefinition(), 0);

    const std::vector<std::vector<std::string>> expected{
        {"Anzahl Positionen: 0", "Aktuelle Position: 0"},
        {"Anzahl Positionen: 1", "Aktuelle Position: 1"},
        {"Anzahl Positionen: 1", "Aktuelle Position: 2"},
    };
    EXPECT_EQ(painted, expected);
}

} // namespace
} // namespace positions
