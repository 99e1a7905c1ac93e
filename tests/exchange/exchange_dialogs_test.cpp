// The import and export dialogs, run end to end through the script host.

#include "exchange_records.h"
#include "script_fixture.h"

#include "positions/position_file.h"
#include "resources/dialogs/csvaus.h"
#include "resources/dialogs/csvein.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using testing_support::kFreshStart;
using testing_support::ProgramDirectory;
using testing_support::runScript;
using testing_support::ScriptResult;

using exchange::test::kNoSign;
// Drives the import dialog (menu 6300) and the export dialog (menu 6310) with scripts of typed
// texts, clicks and prepared answers, then checks the transcript and the files left on disk. The
// fixture keeps the program's data in one directory and the CSV files in another; run() plays a
// script against that data, and csv() writes an input file whose path the script types into field
// 101. Control states are checked from dumps, so the place of a dump among the clicks decides
// which moment is tested.
const std::string kInfo = "box information \"Information an den Benutzer von TICKORA...\" ";
// A box line goes on with the quoted text and the answer, as in "..." -> ok. has() serves where a
// test fixes just a part of that text.
const std::string kWarning = "box warning \"Meldung an den Benutzer von TICKORA...\" ";

class ExchangeDialogs : public ::testing::Test {
protected:
    // ALPHA starts with one stored price and BETA ST without a price file, so importing both
    // changes one file and creates the other.
    void SetUp() override {
        dir.write("aktdef.000",
                  exchange::test::positionFile({position("ALPHA", "AKT Aktie"), position("BETA ST", "AKT Aktie")}));
        dir.write("ALPHAFFF.AKT", alpha);
    }

    ScriptResult run(const std::string& script) { return runScript(dir, std::string(kFreshStart) + script); }

    // The file is written at once, so a call inside a script expression has its file on disk
    // before the script runs. A second call with the default name would overwrite the first file.
    std::string csv(const std::string& text, const std::string& name = "kurse.csv") {
        csvDir.write(name, text);
        return csvDir.file(name).string();
    }

    static bool has(const ScriptResult& result, const std::string& part) {
        return result.transcript.find(part) != std::string::npos;
    }

    // Date DDMMYY, eight price digits in hundredths, two sign bytes: 5 March 1993, 00001000 =
    // 10.00, sign G with a blank.
    const std::string alpha = "05039300001000G ";
    ProgramDirectory dir;
    ProgramDirectory csvDir;
};

TEST_F(ExchangeDialogs, ThePreviewShowsWhatTheImportReadsAndTheImportStoresIt) {
    const std::string file = csv("Datum;Name;Kurs;Zeichen\n05.03.1993;ALPHA;1.234,56;b\n08.03.1993;BETA ST;7;\n");
    const ScriptResult result =
        run("menu 6300\ntype 101 " + file + "\nclick 102\ndump 104\ndump 108\nclick 111\ndump 108\nclick 113\n");
    ASSERT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_TRUE(result.contains("control 104 static enabled visible \"Aufbau: eine Zeile je Position und Tag\""))
        << result.transcript;
    EXPECT_TRUE(result.contains("  item 0 \"2\\t| 05.03.1993\\t| ALPHA\\t| 1234.56\\t| b\\t| ersetzt\""))
        << result.transcript;
    EXPECT_TRUE(result.contains("  item 1 \"3\\t| 08.03.1993\\t| BETA ST\\t| 7.00\\t| \\t| neu\""))
        << result.transcript;
    EXPECT_TRUE(result.contains(kInfo + "\"Die Kurse wurden gespeichert (2 Kursdateien geändert).\" -> ok"))
        << result.transcript;
    EXPECT_TRUE(result.contains("  item 1 \"Neu gespeichert: 1\"")) << result.transcript;
    EXPECT_TRUE(result.contains("end CSVEIN 1")) << result.transcript;
    EXPECT_EQ(dir.read("ALPHAFFF.AKT"), "05039300123456b ");
    // The blank in BETA ST becomes F and the name is filled with F to eight characters. The
    // missing sign is two NUL bytes, which have to come from a std::string, as a literal would end
    // at the first one.
    EXPECT_EQ(dir.read("BETAFSTF.AKT"), "08039300000700" + kNoSign);
}

TEST_F(ExchangeDialogs, ARefusedValueStoresNothingUntilTheGoodRowsAreToBeKept) {
    const std::string file = csv("Datum;Name;Kurs\n08.03.1993;ALPHA;2\n08.03.1993;OMEGA;3\n");
    // The undefined OMEGA makes the first click on 111 store nothing. With box 110 checked the
    // second click stores ALPHA's 2.00, and the button must then be disabled.
    const ScriptResult result = run("menu 6300\ntype 101 " + file +
                                    "\nclick 102\nclick 111\ndump 108\ncheck 110 on\nclick 111\ndump 111\nclick 113\n");
    ASSERT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_TRUE(has(result, kWarning + "\"Es wurde nichts gespeichert, da 1 Kurs abgewiesen wurde."))
        << result.transcript;
    EXPECT_TRUE(result.contains("  item 4 \"Zeile 3: „OMEGA“: die Position ist nicht definiert\""))
        << result.transcript;
    EXPECT_TRUE(result.contains("control 111 button disabled visible \"&Einlesen\"")) << result.transcript;
    EXPECT_EQ(dir.read("ALPHAFFF.AKT"), alpha + "08039300000200" + kNoSign);
}

TEST_F(ExchangeDialogs, AFileThatCannotBeReadIsToldAndAChangedNameNeedsANewPreview) {
    const std::string file = csv("Datum;Name;Kurs\n08.03.1993;ALPHA\n");
    // Four attempts in one dialog: no name, a missing file, a row with 2 fields under a header of
    // 3, and a good file. Typing x afterwards makes the preview stale. Button 111 is never
    // clicked, so ALPHA's file must stay as it was.
    const ScriptResult result =
        run("menu 6300\nclick 102\ntype 101 " + csvDir.file("fehlt.csv").string() + "\nclick 102\ntype 101 " + file +
            "\nclick 102\ndump 111\n" + "type 101 " + csv("Datum;Name;Kurs\n08.03.1993;ALPHA;2\n", "gut.csv") +
            "\nclick 102\ndump 111\ntype 101 x" + "\ndump 111\nclick 113\n");
    ASSERT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_TRUE(result.contains(kWarning + "\"Bitte geben Sie den Namen der CSV-Datei an!\" -> ok"));
    EXPECT_TRUE(has(result, "fehlt.csv ist nicht zu lesen!")) << result.transcript;
    EXPECT_TRUE(has(result, kWarning + "\"Die Datei wurde nicht eingelesen (Zeile 2): Die Zeile hat 2 Felder, die "
                                       "Kopfzeile 3. Es wurde nichts geändert.\" -> ok"))
        << result.transcript;
    EXPECT_TRUE(result.contains("control 111 button disabled visible \"&Einlesen\"")) << result.transcript;
    // The malformed file leaves nothing to import, the good one can be imported until its name is changed.
    std::vector<std::string> importButton;
    // Collects the three dumps of the button in script order; a plain search would not show which
    // state came first.
    for (const std::string& line : result.lines())
        if (line.starts_with("control 111 "))
            importButton.push_back(line);
    const std::string shown = "control 111 button enabled visible \"&Einlesen\"";
    const std::string greyed = "control 111 button disabled visible \"&Einlesen\"";
    EXPECT_EQ(importButton, (std::vector<std::string>{greyed, shown, greyed})) << result.transcript;
    EXPECT_EQ(dir.read("ALPHAFFF.AKT"), alpha);
}

TEST_F(ExchangeDialogs, TheExportWritesAllPositionsOrOneOrOneDay) {
    const std::string target = csvDir.file("export.csv").string();
    ScriptResult result = run("menu 6310\ntype 101 " + target + "\nclick 1\n");
    ASSERT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_TRUE(
        result.contains(kInfo + "\"1 Kurs von 1 Position wurden in die Datei " + target + " geschrieben.\" -> ok"))
        << result.transcript;
    EXPECT_EQ(csvDir.read("export.csv"), "Datum,Position,Kurs,Zeichen\n1993-03-05,ALPHA,10.00,G\n");

    dir.write("BETAFSTF.AKT", "06039300000700" + kNoSign);
    // runScript is called directly because run() would put kFreshStart in front. The target exists
    // by now, so the answer ok must stand before the click that raises the question. ALPHA has no
    // price on 06.03.93 and gets no column.
    result = runScript(dir, std::string(testing_support::kRestart) + "menu 6310\ntype 101 " + target +
                                "\ntype 106 06\ntype 107 03\ntype 108 93\nclick 111\nanswer ok\nclick 1\n");
    ASSERT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_EQ(csvDir.read("export.csv"), "Datum,BETA ST\n1993-03-06,7.00\n");

    // After the cancelled question the dialog is still open, so this script closes it with 113;
    // the successful exports above need no such click.
    result = runScript(dir, std::string(testing_support::kRestart) + "menu 6310\ntype 101 " + target +
                                "\nselect 104 BETA ST\nanswer cancel\nclick 1\nclick 113\n");
    ASSERT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_TRUE(has(result, "gibt es bereits. Soll sie überschrieben werden?\" -> cancel")) << result.transcript;
    EXPECT_EQ(csvDir.read("export.csv"), "Datum,BETA ST\n1993-03-06,7.00\n");
}

TEST_F(ExchangeDialogs, BothNeedPositions) {
    dir.write("aktdef.000", "");
    // SetUp has already written the position file, so it has to be removed again.
    std::filesystem::remove(dir.file("aktdef.000"));
    const ScriptResult result = run("menu 6300\nmenu 6310\n");
    EXPECT_EQ(result.exitStatus, 0) << result.transcript;
    int warnings = 0;
    // The comparison counts as 0 or 1. The exact count matters: a single warning would mean that
    // one of the two dialogs opened without positions.
    for (const std::string& line : result.lines())
        warnings += line == kWarning + "\"Es ist kein Eintrag vorhanden!\" -> ok";
    EXPECT_EQ(warnings, 2) << result.transcript;
}

TEST(ExchangeTemplates, HaveNoFaults) {
    // Comparing with an empty list makes a failure print the problems themselves.
    for (const platform::DialogTemplate* templ : {&resources::csveinTemplate(), &resources::csvausTemplate()})
        EXPECT_EQ(platform::templateProblems(*templ), std::vector<std::string>{}) << templ->name;
}

} // namespace
