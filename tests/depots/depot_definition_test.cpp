// The depot definition, the choice of the current depot and the fee rates, run end to end.
#include "../positions/dialog_fixture.h"
#include "depot_fixture.h"
#include "script_cases.h"
#include "script_fixture.h"

#include "core/settings_store.h"
#include "depots/depdef.h"
#include "ui/program.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace depots {
namespace {

using test::depot;
using test::depotBytes;
using test::editLine;
using test::informationLine;
using test::warningLine;
using testing_support::kFreshStart;
using testing_support::ProgramDirectory;
using testing_support::runCases;
using testing_support::runScript;

// Filler for an entry file; the cases compare it byte for byte to see whether the file was moved,
// kept or deleted.
const std::string kEntries(2 * 298, '0');

// MULLER is entered second but stored first, as the file is kept in order of number; the digit
// that ends a list line is the depot's place in that file. Among the refusals, "Dep-1" differs
// from DEP-1 only in case, and "dep-1f" would be filled up with F to the same entry file name,
// DEP-1FFF.FFF.
TEST(DepotDefinition, NewDepotsAreCheckedAndStoredInOrder) {
    runCases({
        {"capitals for a new number, plain vowels, order of numbers",
         {},
         "menu 3010\ntype 111 zz-9\ntype 114 Zweitdepot\nclick 143\nclick 102\n"
         "type 111 Müller\ntype 114 Hauptdepot\ntype 108 50010060\nclick 143\ndump 107\n",
         {informationLine(1008), "  item 0 selected \"MULLER\\t| Hauptdepot\\t\\x051\"",
          "  item 1 \"ZZ-9\\t| Zweitdepot\\t\\x052\""},
         {{"DEPDEF.000", depotBytes({depot("MULLER", "Hauptdepot", "50010060"), depot("ZZ-9", "Zweitdepot")})}}},
        {"refusals one at a time, the file untouched",
         {{"DEPDEF.000", depotBytes({depot("DEP-1")})}},
         "menu 3010\nclick 102\nclick 143\ntype 111 A B\nclick 143\ntype 111 A.B\nclick 143\n"
         "type 111 Dep-1\nclick 143\ntype 111 dep-1f\nclick 143\n",
         {warningLine(1012), warningLine(1011), warningLine(1013)},
         {{"DEPDEF.000", depotBytes({depot("DEP-1")})}}},
    });
}

// The entry file name is derived from the number, A1 giving A1FFFFFF.FFF, so a new number means a
// renamed file, and the record moves behind B1 to keep the order. Unlike a new depot's number, a
// changed one keeps its small letters, yet b1 still collides with B1 because case is ignored in
// the comparison.
TEST(DepotDefinition, ChangingADepotTakesItsEntriesAlong) {
    runCases({
        {"new number: the entry file follows, the depot its place",
         {{"DEPDEF.000", depotBytes({depot("A1"), depot("B1")})}, {"A1FFFFFF.FFF", kEntries}},
         "menu 3010\ntype 111 c1\ntype 114 Neu\nclick 143\n",
         {informationLine(1009)},
         {{"DEPDEF.000", depotBytes({depot("B1"), depot("c1", "Neu")})},
          {"c1FFFFFF.FFF", kEntries},
          {"A1FFFFFF.FFF", std::nullopt}}},
        {"a changed number may not take another depot's entry file",
         {{"DEPDEF.000", depotBytes({depot("A1"), depot("B1")})}, {"A1FFFFFF.FFF", kEntries}},
         "menu 3010\ntype 111 b1\nclick 143\n",
         {warningLine(1013)},
         {{"DEPDEF.000", depotBytes({depot("A1"), depot("B1")})}, {"A1FFFFFF.FFF", kEntries}}},
    });
}

// In the second case the cancelled click leaves A1 in place, 146 moves on to B1, and the confirmed
// click deletes that one; the designation "Eins" then shows that the form went back to A1.
TEST(DepotDefinition, DeletingAsksAndTakesTheEntryFile) {
    runCases({
        {"the only depot: the depot file goes too, and the depot commands have nothing left",
         {{"DEPDEF.000", depotBytes({depot("DEP1")})}, {"DEP1FFFF.FFF", kEntries}},
         "menu 3010\nanswer ok\nclick 145\nclick 150\nmenu 3050\n",
         {informationLine(1010), warningLine(601)},
         {{"DEPDEF.000", std::nullopt}, {"DEP1FFFF.FFF", std::nullopt}}},
        {"the second of three: the one before is shown; a cancel deletes nothing",
         {{"DEPDEF.000", depotBytes({depot("A1", "Eins"), depot("B1", "Zwei"), depot("C1", "Drei")})}},
         "menu 3010\nanswer cancel\nclick 145\nclick 146\nanswer ok\nclick 145\ndump 114\n",
         {informationLine(1010), editLine(114, "Eins")},
         {{"DEPDEF.000", depotBytes({depot("A1", "Eins"), depot("C1", "Drei")})}}},
    });
}

// An entry file that is no file (here a directory) stops a change of number or a deletion before anything
// changes; the message names that file and the cause, not the depot file, and no success follows.
TEST(DepotDefinition, AnEntryFileThatIsNoFileIsNamed) {
    const struct {
        const char* what;
        const char* script;
        int success;
    } cases[] = {{"a new number", "menu 3010\ntype 111 c1\nclick 143\n", 1009},
                 {"a deletion", "menu 3010\nanswer ok\nclick 145\n", 1010}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramDirectory dir;
        const std::string depots = depotBytes({depot("A1"), depot("B1")});
        dir.write("DEPDEF.000", depots);
        // A directory under the entry file's name is an obstacle that does not depend on access
        // rights, so the test gives the same result whichever user runs it.
        std::filesystem::create_directory(dir.file("A1FFFFFF.FFF"));
        const auto result = runScript(dir, std::string(kFreshStart) + c.script);
        EXPECT_TRUE(result.contains(positions::test::warningLine(
            "Die Eintragsdatei A1FFFFFF.FFF ist keine gewöhnliche Datei (an ihrer Stelle steht ein Verzeichnis); "
            "das Depot wurde nicht geändert.")))
            << result.transcript;
        // The missing success message alone would not prove that nothing happened, so the depot
        // file and the directory are checked as well.
        EXPECT_FALSE(result.contains(informationLine(c.success))) << result.transcript;
        EXPECT_EQ(dir.read("DEPDEF.000"), depots);
        EXPECT_TRUE(std::filesystem::is_directory(dir.file("A1FFFFFF.FFF")));
    }
}

TEST(DepotDefinition, FiveHundredDepotsAreTheLimit) {
    std::vector<DepotRecord> many;
    // The numbers run from D1000 to D1499, all of the same length, so their order as text is their
    // order as numbers and the file starts out sorted.
    for (int i = 0; i < 500; ++i)
        many.push_back(depot("D" + std::to_string(1000 + i)));
    const std::string full = depotBytes(many);
    runCases({{"neither a new nor a changed depot is stored",
               {{"DEPDEF.000", full}},
               "menu 3010\ntype 114 geaendert\nclick 143\nclick 102\ntype 111 NEU\nclick 143\n",
               {informationLine(8007)},
               {{"DEPDEF.000", full}}}});
}

TEST(DepotDefinition, NothingToPrintWithoutDepots) {
    runCases({{"no depot file", {}, "menu 3010\nclick 110\n", {warningLine(601)}, {}}});
}

TEST(FeeRates, ChosenRatesLastAcrossARestart) {
    ProgramDirectory dir;
    const auto result =
        runScript(dir, std::string(kFreshStart) + "menu 3060\nselect 103 12.35\nselect 105 0.05\nclick 1\n");
    EXPECT_TRUE(result.contains(informationLine(9507))) << result.transcript;
    // Reads the settings back from the directory, so the values checked are those that reached the
    // disk. The purchase brokerage was not touched and has to keep its shipped 0.60.
    const core::PersistedSettings stored = core::loadSettings(core::DataDir(dir.path())).settings;
    EXPECT_EQ(core::fieldText(stored.purchaseCommission), "12.35");
    EXPECT_EQ(core::fieldText(stored.saleBrokerage), "0.05");
    EXPECT_EQ(core::fieldText(stored.purchaseBrokerage), "0.60");

    // The lists sort as text: 10.00 comes after 1.95 and before 2.00. "Zurück" keeps the rates.
    const auto again =
        runScript(dir, std::string(testing_support::kRestart) + "menu 3060\nselect 101 0.00\ndump 103\nclick 2\n");
    // With steps of 0.05, 0.00 to 1.95 fill items 0 to 39. As text, the 200 values from 10.00 to
    // 19.95 follow as items 40 to 239, which puts 2.00 at item 240. Control 103 still shows the
    // 12.35 chosen before the restart.
    for (const char* line : {"  item 39 \"1.95\"", "  item 40 \"10.00\"", "  item 240 \"2.00\"",
                             "control 103 droplist enabled visible \"12.35\""})
        EXPECT_TRUE(again.contains(line)) << line << "\n" << again.transcript;
    // The 0.00 selected in 101 was dropped by leaving with button 2, so the stored rate is still
    // 2.50.
    EXPECT_EQ(core::fieldText(core::loadSettings(core::DataDir(dir.path())).settings.purchaseTurnoverTax), "2.50");
}

} // namespace
} // namespace depots

namespace depots {
namespace {

// The dialogs run in this process, so that the current depot can be looked at.
class CurrentDepot : public positions::test::DialogTest {
protected:
    // The depot file has to exist before the program is initialised, because that is when its
    // first depot becomes the current one.
    void start(const std::vector<DepotRecord>& records) {
        dir.write("DEPDEF.000", depotBytes(records));
        shell::initialiseProgram(host, core::DataDir(dir.path()));
    }
    // The current depot is state of the whole program, shared by the definition, the pick list and
    // these checks.
    static std::string currentNumber() { return ui::program().currentDepot.number; }
};

TEST_F(CurrentDepot, FirstDepotAtStartThenTheOneShownOrPicked) {
    // The designations sort the other way round than the numbers, so a mix-up of the line in the
    // pick list with the place in the file would pick the wrong depot.
    start({depot("A1", "Zwei"), depot("B1", "Eins")});
    EXPECT_EQ(ui::program().currentDepot.name, "Zwei");
    EXPECT_EQ(ui::program().currentDepot.entryFile, "A1FFFFFF.FFF");

    // Browsing in the definition makes the depot shown current; it stays so after closing.
    then([](platform::Dialog& d) { d.userClick(146); });
    then([](platform::Dialog& d) { d.userClick(150); });
    openDepotDefinition();
    EXPECT_EQ(currentNumber(), "B1");

    // The pick list sorts by designation; the line picked names the depot's place in the file.
    then([](platform::Dialog& d) {
        // The literal is split because a hex escape takes in every hex digit that follows: "\x051"
        // would be one character, not 0x05 and a 1. The 1 is A1's place in the file, although its
        // line is the second in the list. A failed assertion leaves only this lambda, so the pick
        // below would then not happen.
        ASSERT_EQ(d.itemText(101, 1), "DEP\t| Zwei\t| A1\t| \t\x05"
                                      "1");
        d.userSelect(101, 1);
        d.userClick(102);
    });
    EXPECT_TRUE(chooseCurrentDepot(nullptr));
    EXPECT_EQ(currentNumber(), "A1");

    // Cancelling returns false and must leave the depot picked before, A1, as the current one.
    then([](platform::Dialog& d) { d.userClick(2); });
    EXPECT_FALSE(chooseCurrentDepot(nullptr));
    EXPECT_EQ(currentNumber(), "A1");
}

// Deleting the last depot has to clear the number and the entry file name in the program's state,
// or later commands would work on a depot that is gone.
TEST_F(CurrentDepot, NoneOnceTheLastDepotIsDeleted) {
    start({depot("A1")});
    then([](platform::Dialog& d) { d.userClick(145); });
    then([](platform::Dialog& d) { d.userClick(150); });
    openDepotDefinition();
    EXPECT_EQ(currentNumber(), "");
    EXPECT_EQ(ui::program().currentDepot.entryFile, "");
    EXPECT_FALSE(dir.exists("DEPDEF.000"));
}

} // namespace
} // namespace depots

#include "resources/dialogs/aktdep.h"
#include "resources/dialogs/aktdpl.h"
#include "resources/dialogs/depdef.h"
#include "resources/dialogs/gebuehr.h"
#include "resources/dialogs/kaufen.h"

namespace depots {
namespace {

// No two controls share an id, one default button at most, every control inside its dialog.
TEST(DepotTemplates, AreSound) {
    // The problems come back as a list of strings, so a failure prints what is wrong along with
    // the template's name.
    for (const platform::DialogTemplate* templ :
         {&resources::depdefTemplate(), &resources::gebuehrTemplate(), &resources::kaufenTemplate(),
          &resources::aktdepTemplate(), &resources::aktdplTemplate()})
        EXPECT_EQ(platform::templateProblems(*templ), std::vector<std::string>{}) << templ->name;
}

} // namespace
} // namespace depots
