/*
 * Drives the dialogs for positions, prices and depots from outside and compares what they show,
 * paint, return and write. The first two tests run the whole program from a script in a fresh
 * program directory, then read its transcript and price files. The others use a DialogTest
 * fixture: steps queued with then() run in that order once an open call shows the dialog, and a
 * last click ends it so that the call returns. Files must therefore be written, and steps queued,
 * before the dialog is opened.
 */
#include "dialog_fixture.h"
#include "core/dates.h"
#include "positions/aktall.h"
#include "positions/aktdef.h"
#include "positions/aktein.h"
#include "positions/aktueb.h"
#include "positions/auswahl.h"
#include "positions/loeschen.h"
#include "records.h"
#include "ui/program.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace positions {
namespace {

using test::entry;
using test::informationLine;
using test::positionBytes;
using test::questionLine;
using test::warningLine;
using testing_support::ProgramDirectory;
using testing_support::runScript;

// Deletion takes the typed day and everything earlier from the files of both positions and leaves
// the rest in file order. A year of 80 or more is 19xx and 00 is 2000, so 010100 survives even
// 31.12.99. For 5.3.93 the count is 3: 050393 and 290293 from ALPHA, 040393 from BETA.
TEST(DeletionByDate, DatesAnswersAndCounts) {
    // 290293 is no calendar day, yet a stored entry that bears it still counts as earlier than
    // 1.3.93. That is the one entry the 1.3.93 case removes, as BETA's 4.3.93 is later.
    const std::string alpha = entry("060393") + entry("050393") + entry("010100") + entry("290293");
    const struct {
        const char* date; // typed as day, month, year
        // Empty where the date is refused: no question is expected then, so there is nothing to
        // answer.
        const char* answer;
        std::vector<std::string> lines;
        std::string alphaAfter;
    } cases[] = {
        {"31 2 93", "", {warningLine(9503)}, alpha},
        {"29 2 93", "", {warningLine(9503)}, alpha}, // no such day in 1993
        {"1 3 93",
         "answer ok\n",
         {questionLine(true), informationLine("1  Einträge wurden gelöscht"), "end LOESCHEN 1"},
         entry("060393") + entry("050393") + entry("010100")},
        {"5 3 93", "answer cancel\n", {questionLine(false)}, alpha},
        {"5 3 93", "answer ok\n", {informationLine("3  Einträge wurden gelöscht")}, entry("060393") + entry("010100")},
        {"31 12 99", "answer ok\n", {informationLine("4  Einträge wurden gelöscht")}, entry("010100")},
        {"1 1 80", "answer ok\n", {informationLine("0  Einträge wurden gelöscht")}, alpha},
        {"1 1", "", {warningLine(9503)}, alpha},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        ProgramDirectory dir;
        dir.write(kPositionFileName, positionBytes({position("ALPHA", "AKT Aktie"), position("BETA", "AKT Aktie")}));
        dir.write("ALPHAFFF.AKT", alpha);
        dir.write("BETAFFFF.AKT", entry("040393"));
        // A date of two parts leaves year empty, so "1 1" types nothing into field 113 and has to
        // be refused like an impossible day.
        std::string day, month, year;
        std::istringstream(c.date) >> day >> month >> year;
        const auto result = runScript(dir, std::string(testing_support::kFreshStart) + "menu 1170\ntype 111 " + day +
                                               "\ntype 112 " + month + "\ntype 113 " + year + "\nclick 1\n" + c.answer);
        EXPECT_EQ(result.exitStatus, 0) << result.transcript;
        for (const std::string& line : c.lines)
            EXPECT_TRUE(result.contains(line)) << line << "\n" << result.transcript;
        // Only ALPHA's file is compared; BETA's share of the deletion shows in the count alone.
        // After a refusal or a cancel the bytes must be exactly those written above.
        EXPECT_EQ(dir.read("ALPHAFFF.AKT"), c.alphaAfter);
    }
}

// A price file far beyond the loop limit: deletion by date counts what it removed, the overview and the price
// entry find the displayed day's entry at the end of it.
TEST(LongPriceFiles, DeletionOverviewAndPriceEntryTakeEveryEntry) {
    // These entries of 1995 use up the whole loop limit, so the days of 1993 and the displayed day
    // lie behind it. Code that stopped at the limit would delete nothing and find no price.
    std::string later;
    for (int i = 0; i < core::kMaxLoopRecords; ++i)
        later += entry("010195");
    // Of the 12 x 31 = 372 pairs tried, isCalendarDay drops seven, which leaves the 365 entries
    // the deletion must report.
    std::string of1993;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day)
            if (core::isCalendarDay(day, month, 1993))
                of1993 += entry((std::string(day < 10 ? "0" : "") + std::to_string(day) + (month < 10 ? "0" : "") +
                                 std::to_string(month) + "93")
                                    .c_str());
    ProgramDirectory dir;
    dir.write(kPositionFileName, positionBytes({position("ALPHA", "AKT Aktie")}));
    dir.write("ALPHAFFF.AKT", later + of1993 + entry("171226", "00012345"));

    // One run does all three steps in turn, so the overview and the price entry work on what the
    // deletion has left. The 99,5, typed with a decimal comma, is stored as the eight digits
    // 00009950 and replaces the 123.45 instead of being added as a second entry.
    const auto result = runScript(dir, std::string(testing_support::kFreshStart) +
                                           "menu 1170\ntype 111 31\ntype 112 12\ntype 113 93\nclick 1\nanswer ok\n"
                                           "menu 1100\ndump 404\nclick 117\n"
                                           "menu 1110\ntype 113 99,5\nclick 110\nclick 112\n");
    EXPECT_TRUE(result.contains(informationLine("365  Einträge wurden gelöscht"))) << result.transcript;
    // The transcript shows a tab as a backslash and a t, hence the doubled backslashes.
    EXPECT_NE(result.transcript.find("\\t| ALPHA\\t| \\t| ___123.45 "), std::string::npos) << result.transcript;
    EXPECT_EQ(dir.read("ALPHAFFF.AKT"), later + "17122600009950" + std::string(2, '\0')); // a typed price has no sign
}

class PriceHistory : public test::DialogTest {};

TEST_F(PriceHistory, ListsEntriesInFileOrderUnderTheHeader) {
    dir.write(kPositionFileName,
              positionBytes({position("ALPHA", "AKT Aktie"), position("BETA", "WGS W\xE4hrungsschein")}));
    // A price file is named after the position, filled up with F to eight characters, with the
    // first three letters of the type as its extension. ALPHA gets no file here: its history must
    // still open, with no lines and a count of 0.
    dir.write("BETAFFFF.WGS", entry("060393", "00012345", "G ") + entry("010100", "00000005") + entry("050393"));
    const struct {
        int position;
        std::vector<std::string> lines;
        std::vector<std::string> header;
    } cases[] = {
        {1,
         {"1\t| 06.03.93\t| __123.45", "2\t| 01.01.00\t| ____0.05", "3\t| 05.03.93\t| ___10.00"},
         {"BETA", "WGS Währungsschein", "Anzahl Einträge: 3"}},
        {0, {}, {"ALPHA", "AKT Aktie", "Anzahl Einträge: 0"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        std::vector<std::string> header;
        // Queued anew for every case, as each opening uses up its step. List and header are copied
        // out while the dialog is open, and the click on 106 then lets openPriceHistory return.
        then([&](platform::Dialog& dialog) {
            for (int i = 0; i < dialog.itemCount(105); ++i)
                lines.push_back(*dialog.itemText(105, i));
            header = paintedTexts(dialog);
            dialog.userClick(106);
        });
        EXPECT_EQ(openPriceHistory(nullptr, c.position), 0);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(header, c.header);
    }
}

class PriceEntryField : public test::DialogTest {};

// Typing replaces the price the field shows instead of adding to it.
TEST_F(PriceEntryField, ShowsTheSelectedLinesPriceSelected) {
    dir.write(kPositionFileName, positionBytes({position("ALPHA", "AKT Aktie"), position("BETA", "AKT Aktie")}));
    // Focus, the field's text and its selected characters.
    std::vector<std::string> seen;
    // Queued as a step of its own between the actions, so that it records the state the previous
    // step has led to.
    const auto look = [&](platform::Dialog& dialog) {
        const platform::ControlState& field = *dialog.control(113);
        seen.push_back(std::to_string(dialog.focus()) + " " + field.text + " [" + std::to_string(field.selectionStart) +
                       "," + std::to_string(field.selectionEnd) + ")");
    };
    then(look);
    then([](platform::Dialog& dialog) {
        dialog.userType(113, "12,5");
        dialog.userSelect(101, 1);
    });
    then(look);
    then([](platform::Dialog& dialog) { dialog.userSelect(101, 0); });
    then(look);
    then([](platform::Dialog& dialog) {
        dialog.userType(113, "13");
        dialog.userFocus(101);
        dialog.userFocus(113);
    });
    then(look);
    then([](platform::Dialog& dialog) { dialog.userClick(112); });
    openPriceEntry(nullptr, 0);
    // The 12,5 typed for ALPHA is kept when the line changes: BETA shows its own 0.00, and ALPHA
    // comes back as 12.50. Merely leaving the field and returning does not reformat it, so 13
    // stays 13, but it is selected whole again.
    const std::vector<std::string> expected{"113 0.00 [0,4)", "113 0.00 [0,4)", "113 12.50 [0,5)", "113 13 [0,2)"};
    EXPECT_EQ(seen, expected);
}

class DialogPaint : public test::DialogTest {};

// Each dialog's frame colour, header band height and band lines.
TEST_F(DialogPaint, FrameColourAndHeaderBand) {
    dir.write(kPositionFileName, positionBytes({position("ALPHA", "AKT Aktie"), position("BETA", "AKT Aktie")}));
    dir.write("ALPHAFFF.AKT", entry("050393"));
    ui::program().dialogBackgroundPossible = true;
    ui::program().settings.dialogBackground = 1;
    // Kept equal to the number of records written above, because the band lines below name it.
    ui::program().positionCount = 2;
    const struct {
        const char* name;
        std::function<int()> open;
        int backButton;
        platform::Color fill;
        int bandHeight; // 0: no band
        std::vector<std::string> lines;
    } cases[] = {
        {"AKTDEF", openPositionDefinition, 150, {0, 128, 128}, 40, {"Anzahl Positionen: 2", "Aktuelle Position: 1"}},
        {"AUSWAHL",
         [] {
             // The mode is passed through the program state and not as an argument, so it has to
             // be set before the opening.
             ui::program().dialogMode = 300;
             return openPositionSelection(nullptr);
         },
         2,
         {128, 0, 0},
         25,
         {"Sortiert nach Typ, Anzahl Positionen: 2"}},
        {"AKTEIN",
         [] { return openPriceEntry(nullptr, 0); },
         112,
         {127, 127, 127},
         25,
         {"Kurswerte eingeben, Anzahl Positionen: 2"}},
        {"AKTUEB", [] { return openPriceOverview(nullptr); }, 117, {0, 128, 128}, 25, {"Anzahl Positionen: 2"}},
        {"AKTALL",
         [] { return openPriceHistory(nullptr, 0); },
         106,
         {127, 127, 127},
         60,
         {"ALPHA", "AKT Aktie", "Anzahl Einträge: 1"}},
        {"LOESCHEN", openDeletionByDate, 110, {0, 0, 127}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<platform::ShapeRecord> shapes;
        std::vector<std::string> texts;
        // The recording surface turns the painting into lists of shapes and texts, which are
        // copied out before the click ends the dialog.
        then([&](platform::Dialog& dialog) {
            platform::RecordingSurface surface;
            dialog.paint(surface);
            shapes = surface.only<platform::ShapeRecord>();
            for (const auto& text : surface.only<platform::TextRecord>())
                texts.push_back(text.text);
            dialog.userClick(c.backButton);
        });
        c.open();
        // Stops the test on a wrong count, because the lines below index into shapes. The third
        // shape is the band, which LOESCHEN does not have.
        ASSERT_EQ(shapes.size(), c.bandHeight > 0 ? 3u : 2u);
        EXPECT_EQ(shapes[0].brush.color, (platform::Color{127, 127, 127}));
        EXPECT_EQ(shapes[1].brush.color, c.fill);
        if (c.bandHeight > 0) {
            EXPECT_EQ(shapes[2].rect.top, 0);
            EXPECT_EQ(shapes[2].rect.bottom, c.bandHeight);
        }
        EXPECT_EQ(texts, c.lines);
    }
}

class DepotSelection : public test::DialogTest {};

TEST_F(DepotSelection, ListsDepotsByNameAndReturnsTheRecordIndex) {
    ui::program().dialogMode = 321;
    const std::vector<DepotChoice> depots{{"Zeta", "1", "100"}, {"Alpha", "2", "200"}};
    std::vector<std::string> seen;
    then([&](platform::Dialog& dialog) {
        seen = {dialog.caption(), dialog.text(201), dialog.text(202), dialog.text(203), *dialog.itemText(101, 0)};
        seen.push_back(paintedTexts(dialog).at(0));
        dialog.userClick(102);
    });
    // Alpha sorts to the top of the list, yet the result is 1, its index in depots, and not its
    // row 0. The hidden number behind \x05 is that index plus one.
    EXPECT_EQ(openDepotSelection(nullptr, depots), 1);
    // The DEP literal is split after \x05 because the 2 would otherwise be read as one more digit
    // of the hex escape.
    const std::vector<std::string> expected{"Übersicht über Depots ...",
                                            "Depot-Bezeichnung",
                                            "Depot-Nr.",
                                            "Bank-Nr.",
                                            "DEP\t| Alpha\t| 2\t| 200\t\x05"
                                            "2",
                                            "Sortiert nach Depot-Bezeichnung, Anzahl Depots: 2"};
    EXPECT_EQ(seen, expected);
}

// Indexes start at 0, so an empty list needs -1 to say that nothing was chosen.
TEST_F(DepotSelection, ChoosingFromAnEmptyListChoosesNothing) {
    ui::program().dialogMode = 321;
    then([](platform::Dialog& dialog) { dialog.userClick(102); });
    EXPECT_EQ(openDepotSelection(nullptr, {}), -1);
}

} // namespace
} // namespace positions
