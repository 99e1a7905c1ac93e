// The price entry and the price overview, run end to end through the script host.
#include "records.h"
#include "script_fixture.h"

#include "platform/dialog_template.h"
#include "positions/position_file.h"
#include "resources/dialogs/aktall.h"
#include "resources/dialogs/aktein.h"
#include "resources/dialogs/aktueb.h"
#include "resources/dialogs/loeschen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using testing_support::kFreshStart;
using testing_support::ProgramDirectory;
using testing_support::runScript;
using testing_support::ScriptResult;

// Thursday; the trading day before is Wednesday 16.12.2026.
constexpr const char* kToday = "17.12.2026";
// Only the beginning of the transcript line: a test adds the quoted message and the answer.
constexpr const char* kInfo = "box information \"Information an den Benutzer von TICKORA...\" ";
constexpr const char* kSaved = "box information \"Information an den Benutzer von TICKORA...\" "
                               "\"Der Datenbestand des ausgewählten Tages wurde gesichert!\" -> ok";

// File bytes written with '~' for a NUL byte.
std::string bytes(std::string text) {
    std::replace(text.begin(), text.end(), '~', '\0');
    return text;
}

// ALPHA (AKT), BETA ST (AKT), ZINC (FON), in file order.
void writePositions(const ProgramDirectory& dir) {
    // The records are encoded straight into the file, already in sorted order, so their numbers
    // are 1, 2 and 3. Their price files are ALPHAFFF.AKT, BETAFSTF.AKT and ZINCFFFF.FON.
    std::string file;
    for (const auto& record :
         {position("ALPHA", "AKT Aktie"), position("BETA ST", "AKT Aktie"), position("ZINC", "FON Fond")}) {
        std::array<char, positions::kPositionRecordSize> raw{};
        positions::encodePosition(record, raw);
        file.append(raw.data(), raw.size());
    }
    dir.write("aktdef.000", file);
}

// The day is handed in with the script, so displayed days and stored dates do not depend on when
// the tests run.
ScriptResult run(const ProgramDirectory& dir, const std::string& script, const char* today = kToday) {
    return runScript(dir, std::string(kFreshStart) + script, today);
}

// The text is given as the transcript shows it, with tabs and the marker written as escapes. An
// unselected line has its quote right behind the index, so it does not match a selected one.
std::string listItem(int index, const std::string& text, bool selected = false) {
    return "  item " + std::to_string(index) + (selected ? " selected " : " ") + "\"" + text + "\"";
}

// One id per control, one mnemonic per text ("&Er&ster Tag" had two), every control inside its dialog.
TEST(PriceDialogs, TemplatesAreSound) {
    // Comparing with an empty list, rather than asking for empty(), makes a failure print the
    // problems found.
    for (const platform::DialogTemplate* templ : {&resources::akteinTemplate(), &resources::aktuebTemplate(),
                                                  &resources::aktallTemplate(), &resources::loeschenTemplate()})
        EXPECT_EQ(platform::templateProblems(*templ), std::vector<std::string>{}) << templ->name;
}

// --- price entry ---

struct TypedCase {
    const char* typed;
    std::string stored;  // ALPHA's price file afterwards; empty: no file
    const char* message; // an information box, or nullptr for none besides the store confirmation
};

class PriceEntryTyping : public ::testing::TestWithParam<TypedCase> {};

// The price goes into control 113 for the selected first line, ALPHA; 110 stores and 112 closes.
// The click on 110 takes the focus out of the editor, and that is when a wrong input is reported.
TEST_P(PriceEntryTyping, StoresWhatIsTypedForTheDisplayedDay) {
    const TypedCase& c = GetParam();
    ProgramDirectory dir;
    writePositions(dir);
    const ScriptResult result = run(dir, "menu 1110\ntype 113 " + std::string(c.typed) + "\nclick 110\nclick 112\n");
    EXPECT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_EQ(dir.exists("ALPHAFFF.AKT"), !c.stored.empty());
    EXPECT_EQ(dir.read("ALPHAFFF.AKT"), c.stored);
    if (c.message) {
        EXPECT_TRUE(result.contains(std::string(kInfo) + "\"" + c.message + "\" -> ok")) << result.transcript;
    }
    // After an input error the click that moved the focus is not carried out, so nothing was stored.
    EXPECT_TRUE(result.contains(c.message ? "end AKTEIN 0" : "end AKTEIN 1")) << result.transcript;
}

// An entry is the date, eight digits in hundredths and two bytes for the sign. "12,5" gives
// 00001250, so the comma works like the point; "12.345" gives 00001234, the third decimal being
// cut off. A typed 0 creates no file, yet the dialog still ends with 1. 99999.99 is the highest
// price accepted, and 100000 is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, PriceEntryTyping,
    ::testing::Values(
        TypedCase{"12,5", bytes("17122600001250~~"), nullptr}, TypedCase{"12.345", bytes("17122600001234~~"), nullptr},
        TypedCase{"99999.99", bytes("17122609999999~~"), nullptr}, TypedCase{"0", "", nullptr},
        TypedCase{"12a", "", "Eingabeformat ist falsch! Eingabeform ist <100.00> oder <100.0> oder <100> !"},
        TypedCase{"100000", "", "Der maximale Kurswert ist <99999.99> - bisheriger Wert wird übernommen!"}));

TEST(PriceEntry, ListsEveryPositionWithItsPriceOfTheDay) {
    ProgramDirectory dir;
    writePositions(dir);
    // The entry for the displayed day is the second in the file, so it has to be found by its
    // date. The older 8.00 with sign b must not appear.
    dir.write("ALPHAFFF.AKT", bytes("16122600000800b 17122600012345G "));
    const ScriptResult result = run(dir, "menu 1110\ndump 102\ndump 101\nclick 112\n");
    EXPECT_TRUE(result.contains("control 102 static enabled visible \"17.12.2026\""));
    EXPECT_TRUE(result.contains(listItem(0, "1\\t| ALPHA\\t| ___123.45  G \\t\\x051", true))) << result.transcript;
    // A position without a price file is listed as 0.00 with no sign. Nothing is typed in this
    // run, so the dialog ends with 0.
    EXPECT_TRUE(result.contains(listItem(1, "2\\t| BETA ST\\t| _____0.00\\t\\x052")));
    EXPECT_TRUE(result.contains(listItem(2, "3\\t| ZINC\\t| _____0.00\\t\\x053")));
    EXPECT_TRUE(result.contains("end AKTEIN 0"));
}

TEST(PriceEntry, ASignAloneIsNotStoredAndATypedPriceDropsTheStoredSign) {
    ProgramDirectory dir;
    writePositions(dir);
    dir.write("ALPHAFFF.AKT", bytes("17122600001000G "));
    // Controls 113 and 116 edit the price and the sign of the line selected in 101. BETA ST gets
    // only a sign, then ALPHA only a price: the first must leave no file, the second must not keep
    // the old G.
    const ScriptResult result = run(dir, "menu 1110\n"
                                         "select 101 #1\n"
                                         "type 116 B\n"
                                         "select 101 #0\n"
                                         "type 113 5\n"
                                         "click 110\n"
                                         "click 110\n"
                                         "click 112\n");
    EXPECT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_FALSE(dir.exists("BETAFSTF.AKT"));
    // Stored twice, in place.
    EXPECT_EQ(dir.read("ALPHAFFF.AKT"), bytes("17122600000500~~"));
}

TEST(PriceEntry, TypedPriceAndSignShowInTheLine) {
    ProgramDirectory dir;
    writePositions(dir);
    const ScriptResult result = run(dir, "menu 1110\n"
                                         "select 101 #2\n"
                                         "type 113 7\n"
                                         "type 116 PS\n"
                                         "click 110\n"
                                         "dump 101\n"
                                         "click 112\n");
    EXPECT_TRUE(result.contains(listItem(2, "3\\t| ZINC\\t| _____7.00  PS\\t\\x053", true))) << result.transcript;
    // The sign PS fills both bytes, so the entry has no NUL and needs no bytes(). The price 7 is
    // stored as 00000700, and the type code FON becomes the extension.
    EXPECT_EQ(dir.read("ZINCFFFF.FON"), "1712260000070"
                                        "0PS");
}

struct EnterCase {
    const char* typing; // script lines in the open price entry before Enter
    std::string stored; // ALPHA's price file afterwards; empty: no file
    bool saved;         // whether the store was confirmed
};

class PriceEntryEnter : public ::testing::TestWithParam<EnterCase> {};

// Enter presses "&Sichern" while the focus stays in the editor: what was typed there is stored all the same.
TEST_P(PriceEntryEnter, StoresWhatTheFocusedEditorHolds) {
    const EnterCase& c = GetParam();
    ProgramDirectory dir;
    writePositions(dir);
    // No click on the store button comes before Enter, so the focus never leaves the editor by
    // itself. Control 112 only closes the dialog afterwards.
    const ScriptResult result = run(dir, "menu 1110\n" + std::string(c.typing) + "key Enter\nclick 112\n");
    EXPECT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_EQ(dir.exists("ALPHAFFF.AKT"), !c.stored.empty());
    EXPECT_EQ(dir.read("ALPHAFFF.AKT"), c.stored);
    // Works both ways: the confirmation must appear when something was stored and must be absent
    // after an input error.
    EXPECT_EQ(result.contains(kSaved), c.saved) << result.transcript;
}

// A typed G is filled up with a blank to "G ", while a sign that was never typed is stored as two
// NUL bytes.
INSTANTIATE_TEST_SUITE_P(Cases, PriceEntryEnter,
                         ::testing::Values(EnterCase{"type 113 12,5\n", bytes("17122600001250~~"), true},
                                           EnterCase{"type 113 5\ntype 116 G\n", bytes("17122600000500G "), true},
                                           EnterCase{"type 113 12a\n", "", false}));

// One way of leaving the displayed day: the day to start on, the button, the day shown afterwards,
// and whether the typed price is stored on the way.
struct PagingCase {
    const char* today;
    const char* button;
    const char* shown;
    bool stores;
};

class PriceEntryPaging : public ::testing::TestWithParam<PagingCase> {};

// A price is typed before the button is clicked, so the two groups of buttons differ only in what
// happens to it: one writes ALPHA's file and confirms, the other drops the input.
TEST_P(PriceEntryPaging, SavesOnlyWithTheSavingGroup) {
    const PagingCase& c = GetParam();
    ProgramDirectory dir;
    writePositions(dir);
    const ScriptResult result = run(
        dir, "menu 1110\ntype 113 3\nclick " + std::string(c.button) + "\ndump 102\ndump 113\nclick 112\n", c.today);
    EXPECT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_TRUE(result.contains("control 102 static enabled visible \"" + std::string(c.shown) + "\""))
        << result.transcript;
    EXPECT_EQ(dir.exists("ALPHAFFF.AKT"), c.stores);
    EXPECT_EQ(result.contains(kSaved), c.stores);
    // The new day starts with nothing typed.
    EXPECT_TRUE(result.contains("control 113 edit enabled visible \"0.00\""));
    // The result is 1 in both groups, even where the typed price was dropped.
    EXPECT_TRUE(result.contains("end AKTEIN 1"));
}

// 18.12.2026 is a Friday, so the next trading day is Monday the 21st, and back again. Buttons 106,
// 104 and 105 store; 120, 121 and 123 do not. 29.12.2079 is the last Friday of that year, with
// only a weekend after it. 2.1.2000 is a Sunday and already counts as Friday 31.12.1999, so one
// step back gives Thursday the 30th.
INSTANTIATE_TEST_SUITE_P(Cases, PriceEntryPaging,
                         ::testing::Values(PagingCase{"18.12.2026", "106", "21.12.2026", true},
                                           PagingCase{"18.12.2026", "120", "21.12.2026", false},
                                           PagingCase{"21.12.2026", "104", "18.12.2026", true},
                                           PagingCase{"21.12.2026", "121", "18.12.2026", false},
                                           PagingCase{"17.12.2026", "123", "1.1.1980", false},
                                           PagingCase{"17.12.2026", "105", "29.12.2079", true},
                                           PagingCase{"2.1.2000", "121", "30.12.1999", false}));

// "<<" shows the period's start only on a weekday: a Saturday as the Monday after, a Sunday as the Friday before.
TEST(PriceDialogs, PeriodStartOnAWeekend) {
    // In March 1993 the 6th is a Saturday, the 7th a Sunday and the 9th a Tuesday. For the Sunday
    // the shown day, the 5th, lies before the start that was set.
    const struct {
        const char* startDay;
        const char* shown;
    } cases[] = {{"06", "8.3.1993"}, {"07", "5.3.1993"}, {"09", "9.3.1993"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startDay);
        ProgramDirectory dir;
        writePositions(dir);
        // Menu 4050 sets the start of the period first. The same start is then called up in the
        // price entry and in the overview, since both dialogs have to treat the weekend alike.
        const ScriptResult result = run(dir, "menu 4050\ntype 101 " + std::string(c.startDay) +
                                                 "\ntype 102 03\ntype 103 93\nclick 1\n"
                                                 "menu 1110\nclick 123\ndump 102\nclick 112\n"
                                                 "menu 1100\nclick 109\ndump 401\nclick 117\n");
        EXPECT_EQ(result.exitStatus, 0) << result.transcript;
        EXPECT_TRUE(result.contains("control 102 static enabled visible \"" + std::string(c.shown) + "\""))
            << result.transcript;
        EXPECT_TRUE(result.contains("control 401 static enabled visible \"" + std::string(c.shown) + "\""))
            << result.transcript;
    }
}

TEST(PriceEntry, SavingAndPagingStoresUnderTheOldDay) {
    ProgramDirectory dir;
    writePositions(dir);
    const ScriptResult result = run(dir, "menu 1110\ntype 113 3\nclick 106\nclick 112\n", "31.12.1999");
    EXPECT_EQ(result.exitStatus, 0) << result.transcript;
    // The price belongs to the day on which it was typed. If the dialog moved on before storing,
    // the entry would carry a date in January 2000 instead of 311299.
    EXPECT_EQ(dir.read("ALPHAFFF.AKT"), bytes("31129900000300~~"));
}

// --- price overview ---

TEST(PriceOverview, ShowsBothDaysWithDifferenceAndPercentage) {
    ProgramDirectory dir;
    writePositions(dir);
    // ALPHA's file has the displayed day first and ZINC's has it last, so a lookup that relied on
    // the order in the file would swap the columns in one of them.
    dir.write("ALPHAFFF.AKT", bytes("17122600010000G 16122600008000~~"));
    dir.write("ZINCFFFF.FON", bytes("16122600000001b 17122600010000  "));
    const ScriptResult result = run(dir, "menu 1100\ndump 401\ndump 410\ndump 404\nclick 117\n");
    EXPECT_TRUE(result.contains("control 401 static enabled visible \"17.12.2026\""));
    EXPECT_TRUE(result.contains("control 410 static enabled visible \"16.12.2026\""));
    // 100.00 against 80.00 is a rise of 20.00, and 20 / 80 gives 25.00 percent.
    EXPECT_TRUE(result.contains(listItem(
        0, "1\\t| AKT\\t| ALPHA\\t| \\t| ___100.00  G \\t| ____80.00  \\t| ___20.00 +\\t 25.00\\t\\x051", true)))
        << result.transcript;
    EXPECT_TRUE(result.contains(
        listItem(1, "2\\t| AKT\\t| BETA ST\\t| \\t| _____0.00\\t| _____0.00\\t| \\t \\t\\x052")));
    // From 0.01 to 100.00 the difference is 99.99, or 999900 percent; the column shows >9999
    // instead. A price below one is shown without the zero before the point.
    EXPECT_TRUE(result.contains(
        listItem(2, "3\\t| FON\\t| ZINC\\t| \\t| ___100.00    \\t| ______.01  b \\t| ___99.99 +\\t >9999\\t\\x053")));
    EXPECT_TRUE(result.contains("end AKTUEB 0"));
}

TEST(PriceOverview, AnUnchangedPriceShowsNoRiseAndAMissingOneNoDifference) {
    // The difference is shown without a minus of its own, the direction following as + or -. The
    // percentage refers to the lower of the two prices: 55 against 50 is 5 / 50 = 10.00, but 45
    // against 50 is 5 / 45 = 11.11. With equal prices no direction is shown, and with one price
    // missing both columns stay empty.
    const struct {
        const char* alpha;      // ALPHA's price file
        const char* difference; // difference and percentage columns as the list shows them
    } cases[] = {
        {"17122600005000~~16122600005000~~", "____0.00\\t 0.00"},
        {"17122600005500~~16122600005000~~", "____5.00 +\\t 10.00"},
        {"17122600004500~~16122600005000~~", "____5.00 -\\t 11.11"},
        {"17122600005000~~", "\\t "}, // nothing the trading day before
        {"16122600005000~~", "\\t "}, // nothing on the displayed day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        ProgramDirectory dir;
        writePositions(dir);
        dir.write("ALPHAFFF.AKT", bytes(c.alpha));
        const ScriptResult result = run(dir, "menu 1100\ndump 404\nclick 117\n");
        // Only the end of the line is compared, from the difference to the marker. The record
        // number 1 ties it to ALPHA.
        const std::string line = "\\t| " + std::string(c.difference) + "\\t\\x051\"";
        EXPECT_NE(result.transcript.find(line), std::string::npos) << line << "\n" << result.transcript;
    }
}

// Holds the script lines that move the day, then the two days expected in the header: the
// displayed one in control 401 and the trading day before it in 410.
struct OverviewPagingCase {
    const char* script;
    const char* shown;
    const char* before;
};

class PriceOverviewPaging : public ::testing::TestWithParam<OverviewPagingCase> {};

// The moves start on Friday 18.12.2026. ALPHA has three old prices, BETA ST an empty price file
// and ZINC none, so the jumps to a stored price are tried with and without a target.
TEST_P(PriceOverviewPaging, MovesTheDisplayedDay) {
    const OverviewPagingCase& c = GetParam();
    ProgramDirectory dir;
    writePositions(dir);
    // In file order, not date order.
    dir.write("ALPHAFFF.AKT", bytes("08039300001000~~01029300001000~~05039300001000~~"));
    dir.write("BETAFSTF.AKT", "");
    const ScriptResult result =
        run(dir, "menu 1100\n" + std::string(c.script) + "dump 401\ndump 410\nclick 117\n", "18.12.2026");
    EXPECT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_TRUE(result.contains("control 401 static enabled visible \"" + std::string(c.shown) + "\""))
        << result.transcript;
    EXPECT_TRUE(result.contains("control 410 static enabled visible \"" + std::string(c.before) + "\""));
}

// Button 112 goes to the first entry in the selected position's file and 118 to the last, whatever
// their dates: 8.3.1993 is the latest of the three days and still the target of 112. That day is a
// Monday, so the trading day before is Friday the 5th.
INSTANTIATE_TEST_SUITE_P(Cases, PriceOverviewPaging,
                         ::testing::Values(OverviewPagingCase{"click 106\n", "21.12.2026", "18.12.2026"},
                                           OverviewPagingCase{"click 106\nclick 107\n", "18.12.2026", "17.12.2026"},
                                           OverviewPagingCase{"click 112\n", "8.3.1993", "5.3.1993"},
                                           OverviewPagingCase{"click 118\n", "5.3.1993", "4.3.1993"},
                                           // an empty price file has no first day: the day stays
                                           OverviewPagingCase{"select 404 #1\nclick 112\n", "18.12.2026", "17.12.2026"},
                                           OverviewPagingCase{"select 404 #2\nclick 118\n", "18.12.2026",
                                                              "17.12.2026"}));

// The content of ALPHA's price file before and after, with the user's answer to the question in
// between.
struct DeleteCase {
    std::string before;
    const char* answer;
    std::string after; // empty: the file is gone
};

class PriceOverviewDelete : public ::testing::TestWithParam<DeleteCase> {};

// Control 122 deletes the price of the displayed day, 17.12.2026, for the selected line. The
// question is expected in every case, also when that day has no price.
TEST_P(PriceOverviewDelete, RemovesTheDisplayedDaysPrice) {
    const DeleteCase& c = GetParam();
    ProgramDirectory dir;
    writePositions(dir);
    dir.write("ALPHAFFF.AKT", c.before);
    const ScriptResult result =
        run(dir, "menu 1100\nclick 122\nanswer " + std::string(c.answer) + "\ndump 404\nclick 117\n");
    EXPECT_EQ(result.exitStatus, 0) << result.transcript;
    // Reading alone could not tell an empty file from a missing one, so existence is checked
    // separately.
    EXPECT_EQ(dir.exists("ALPHAFFF.AKT"), !c.after.empty());
    EXPECT_EQ(dir.read("ALPHAFFF.AKT"), c.after);
    EXPECT_TRUE(result.contains("box question \"Abfrage an den Benutzer von TICKORA...\" "
                                "\"Wollen Sie den Löschvorgang wirklich ausführen?\" -> " +
                                std::string(c.answer)))
        << result.transcript;
}

// Once its only entry is deleted the file goes too, unlike the deletion up to a day, which leaves
// an emptied file behind. An entry between others is cut out, and the rest keep their order.
INSTANTIATE_TEST_SUITE_P(Cases, PriceOverviewDelete,
                         ::testing::Values(DeleteCase{bytes("17122600001000G "), "ok", ""},
                                           DeleteCase{bytes("16122600000900~~17122600001000G 15122600000800~~"), "ok",
                                                      bytes("16122600000900~~15122600000800~~")},
                                           DeleteCase{bytes("17122600001000G "), "cancel", bytes("17122600001000G ")},
                                           DeleteCase{bytes("16122600000900~~"), "ok", bytes("16122600000900~~")}));

TEST(PriceOverview, GoToTypeSelectsTheFirstLineOfTheType) {
    ProgramDirectory dir;
    writePositions(dir);
    // Button 103 opens the choice of types, where 108 stands for FON and 104 for OPT, and 115
    // starts the search. ZINC is the only FON position, so the selection must jump from the first
    // line to the third.
    const ScriptResult found = run(dir, "menu 1100\nclick 103\ncheck 108 on\nclick 115\ndump 404\nclick 117\n");
    EXPECT_TRUE(found.contains(
        listItem(2, "3\\t| FON\\t| ZINC\\t| \\t| _____0.00\\t| _____0.00\\t| \\t \\t\\x053", true)))
        << found.transcript;
    ProgramDirectory other;
    writePositions(other);
    // No position has type OPT. The search then only warns, and the selection stays on the first
    // line.
    const ScriptResult missing = run(other, "menu 1100\nclick 103\ncheck 104 on\nclick 115\ndump 404\nclick 117\n");
    EXPECT_TRUE(missing.contains("box warning \"Meldung an den Benutzer von TICKORA...\" "
                                 "\"Typ <OPT> konnte nicht gefunden werden!\" -> ok"))
        << missing.transcript;
    EXPECT_TRUE(missing.contains(
        listItem(0, "1\\t| AKT\\t| ALPHA\\t| \\t| _____0.00\\t| _____0.00\\t| \\t \\t\\x051", true)));
}

// The legend is painted over the controls: the list stays, and the type search and the detail information
// go on working on its selected line.
TEST(PriceOverview, TheSignLegendLocksTheOtherFunctionsUntilSwitchedOff) {
    ProgramDirectory dir;
    writePositions(dir);
    // The list is used after the legend is switched on, and the selection must still move to BETA
    // ST. The button that switched it on now reads AUS and has to stay enabled as the way back.
    const ScriptResult on =
        run(dir, "menu 1100\nclick 110\nselect 404 #1\ndump 110\ndump 117\ndump 106\ndump 103\ndump 404\nclick 117\n");
    EXPECT_TRUE(on.contains("control 110 button enabled visible \"AUS\"")) << on.transcript;
    EXPECT_TRUE(on.contains("control 106 button disabled visible \">\""));
    EXPECT_TRUE(on.contains("control 103 button enabled visible \"&Gehezu Typ\""));
    EXPECT_TRUE(on.contains("control 404 listbox enabled visible \"\""));
    EXPECT_TRUE(on.contains(
        listItem(1, "2\\t| AKT\\t| BETA ST\\t| \\t| _____0.00\\t| _____0.00\\t| \\t \\t\\x052", true)));
    EXPECT_NE(on.exitStatus, 0); // "&Zurück" is out of reach
    ProgramDirectory other;
    writePositions(other);
    // The second click on 110 switches the legend off. The paging button works again, and 117
    // closes the dialog normally.
    const ScriptResult off = run(other, "menu 1100\nclick 110\nclick 110\ndump 110\ndump 106\nclick 117\n");
    EXPECT_TRUE(off.contains("control 110 button enabled visible \"Zeichen...\""));
    EXPECT_TRUE(off.contains("control 106 button enabled visible \">\"")) << off.transcript;
    EXPECT_TRUE(off.contains("end AKTUEB 0"));
}

TEST(PriceOverview, EnteringPricesFromTheOverviewRebuildsIt) {
    ProgramDirectory dir;
    writePositions(dir);
    // Button 111 opens the price entry on top of the overview, with the selected position carried
    // over. The dump of 101 comes before the typing and so still shows 0.00 for BETA ST.
    const ScriptResult result = run(dir, "menu 1100\n"
                                         "select 404 #1\n"
                                         "click 111\n"
                                         "dump 101\n"
                                         "type 113 42\n"
                                         "click 110\n"
                                         "click 112\n"
                                         "dump 404\n"
                                         "click 117\n");
    EXPECT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_TRUE(result.contains(listItem(1, "2\\t| BETA ST\\t| _____0.00\\t\\x052", true))) << result.transcript;
    // After the price entry is closed, the overview must show the new 42.00 and still have the
    // same line selected. There is no price for the day before, so the difference stays empty.
    EXPECT_TRUE(result.contains(
        listItem(1, "2\\t| AKT\\t| BETA ST\\t| \\t| ____42.00  \\t| _____0.00\\t| \\t \\t\\x052", true)));
    EXPECT_EQ(dir.read("BETAFSTF.AKT"), bytes("17122600004200~~"));
}

TEST(PriceOverview, WithoutPositionsTheFunctionsAreOff) {
    ProgramDirectory dir;
    // The position file exists here but holds no record.
    dir.write("aktdef.000", "");
    // Entering prices needs a position and is disabled; choosing a day does not and stays
    // available.
    const ScriptResult result = run(dir, "menu 1100\ndump 111\ndump 120\nclick 117\n");
    EXPECT_TRUE(result.contains("control 111 button disabled visible \"Kurse &erfassen\"")) << result.transcript;
    EXPECT_TRUE(result.contains("control 120 button enabled visible \"Tag &wählen\""));
    EXPECT_TRUE(result.contains("end AKTUEB 0"));
}

} // namespace
