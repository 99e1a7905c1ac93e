/*
 * Drives the bank connection dialog by script and compares its list, its messages, the stored file
 * and the printed list. Changes go from the edit fields into the list when taken over, and from
 * the list into the file only when saved; printing reads the list, so unsaved entries appear on
 * paper too. Ten slots of five lines each stand in one list box, which is why slot positions are
 * computed from line numbers throughout.
 */
#include "addresses/bank_connections.h"
#include "recording_print.h"
#include "records.h"
#include "script_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace addresses {
namespace {

using test::dumpedItems;
using test::emptyBankFile;
using test::warningLine;
using testing_support::kFreshStart;
using testing_support::ProgramDirectory;
using testing_support::runScript;

// Builds the transcript line that a dump of an edit field produces, with the text quoted as the
// program quotes it.
std::string edit(int id, const std::string& text, bool enabled = true) {
    return "control " + std::to_string(id) + " edit " + (enabled ? "enabled" : "disabled") + " visible " +
           platform::quoteText(text);
}
std::string informationLine(std::string_view text) {
    return platform::boxLine(platform::BoxIcon::Information, ui::kInformationCaption, text, platform::BoxResult::Ok);
}

TEST(BankConnections, OpeningCreatesTenEmptySlotsOfFiveLinesEach) {
    ProgramDirectory dir;
    const auto result = runScript(dir, std::string(kFreshStart) + "menu 6020\ndump 101\nclick 2\n");
    // Opening the dialog is enough to create the file; nothing has been saved here.
    EXPECT_EQ(dir.read(kBankFileName), emptyBankFile());
    const auto lines = dumpedItems(result, 101);
    ASSERT_EQ(lines.size(), 50u) << result.transcript;
    // The dump marks the selected item with "> " and writes a tab as a backslash and a t, which
    // the next line relies on.
    EXPECT_EQ(lines[0], "> Kein Eintrag");
    EXPECT_EQ(lines[3], "\\t| ");
    EXPECT_EQ(lines[49], std::string(200, '-'));
    // The number is the dialog's result: 0 when it is left by `click 2`, 1 when it closes after
    // saving.
    EXPECT_TRUE(result.contains("end KONTNAM 0"));
}

TEST(BankConnections, TheListIsTheWorkingCopyUntilSaved) {
    ProgramDirectory dir;
    // Item numbers count from 0 and each slot has five lines: #7 / 5 = 1 is the second slot, #13 /
    // 5 = 2 the third. The click on 103 takes the fields over into the list, 104 empties the slot,
    // and 107 saves and closes.
    const auto result =
        runScript(dir, std::string(kFreshStart) +
                           // the third line of slot 2 selects slot 2
                           "menu 6020\nselect 101 #7\ndump 111\n"
                           "type 111 Sparkasse Köln\ntype 102 Hans Müller\ntype 112 Giro\ntype 113 37050198\n"
                           "type 114 123456789012345\nclick 103\ndump 101\n"
                           // taken over, then emptied: "Kein Eintrag" and blanks
                           "select 101 #13\ntype 111 Weg damit\nclick 103\nclick 104\nclick 107\n"
                           // a change left with "&Zurück" is not saved
                           "menu 6020\nselect 101 #0\ntype 111 Verworfen\nclick 103\nclick 2\n");
    EXPECT_TRUE(result.contains(edit(111, "Kein Eintrag"))) << result.transcript;
    const auto lines = dumpedItems(result, 101);
    ASSERT_EQ(lines.size(), 50u);
    // Items 5 to 8 are the text lines of slot 2. The mark stands on its first line although #7 was
    // selected, so the selection is at the start of the slot after taking over.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.begin() + 9),
              (std::vector<std::string>{"> Sparkasse Köln", "Hans Müller", "Giro", "37050198\\t| 123456789012345"}));
    EXPECT_TRUE(result.contains(informationLine("Die Bankverbindungen wurden gesichert!")));
    EXPECT_TRUE(result.contains("end KONTNAM 1"));

    // Slot 2 begins at byte 105 and slot 3 at 210. The cleared slot needs bytes of its own because
    // it holds "Kein Eintrag" and blanks, unlike a slot that was never filled. "Verworfen" must
    // leave no trace in slot 1.
    std::string expected = emptyBankFile();
    expected.replace(105, 105, test::filledSlotBytes());
    expected.replace(210, 105, test::clearedSlotBytes());
    EXPECT_EQ(dir.read(kBankFileName), expected);
}

TEST(BankConnections, AFailedSaveIsReportedAndTheChangesStay) {
    ProgramDirectory dir;
    // A directory takes the place of the file, and the one inside keeps it from being empty, so it
    // can be neither deleted by a simple remove nor replaced by a rename.
    std::filesystem::create_directories(dir.file("KONTNAM.000") / "in the way");
    const auto result = runScript(dir, std::string(kFreshStart) +
                                           "menu 6020\ntype 111 Sparkasse\nclick 103\nclick 107\ndump 101\nclick 2\n");
    // What stands in the file's place cannot be read, so it is not written either.
    EXPECT_TRUE(result.contains(warningLine("Die Datei KONTNAM.000 kann nicht gelesen werden (an ihrer Stelle steht "
                                            "ein Verzeichnis); ihre Bankverbindungen fehlen hier, und die Datei wird "
                                            "nicht überschrieben.")))
        << result.transcript;
    EXPECT_TRUE(result.contains(warningLine(
        "Die Bankverbindungen wurden nicht gesichert: KONTNAM.000 konnte beim Öffnen nicht gelesen werden und wird "
        "nicht überschrieben, damit die gespeicherten Bankverbindungen erhalten bleiben.")))
        << result.transcript;
    EXPECT_FALSE(result.contains(informationLine("Die Bankverbindungen wurden gesichert!")));
    // The dialog stays open after the failed save, and its list still holds the entry, so the
    // typed data is not lost.
    EXPECT_EQ(dumpedItems(result, 101).at(0), "> Sparkasse");
    EXPECT_TRUE(result.contains("end KONTNAM 0"));
}

class BankConnectionsPrint : public test::RecordingPrint {
protected:
    // Opens the dialog, runs the commands, which must contain the print click, and returns the
    // texts of the page. The closing dump follows the print.
    test::Texts printedTexts(const std::string& commands) {
        const auto result = run("menu 6020\n" + commands + "dump 101\n");
        EXPECT_TRUE(result.contains(R"(print 455 "Bankverbindungen " pages=1 file="")")) << result.transcript;
        return lastPage();
    }
};

TEST_F(BankConnectionsPrint, EmptySlotsLeaveOnlyTheHeading) {
    const auto texts = printedTexts("click 105\n");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Bankverbindungen-Übersicht");
}

TEST_F(BankConnectionsPrint, TheListAsShownEvenUnsaved) {
    // #10 is the first line of slot 3, with two empty slots before it. The entry still prints
    // directly below the heading, so empty slots leave no gap.
    const auto texts = printedTexts("select 101 #10\ntype 111 Volksbank\ntype 102 Hans\ntype 112 Depot\n"
                                    "type 113 38060186\ntype 114 4711\nclick 103\nclick 105\n");
    constexpr int kCentimetre = 117;
    constexpr int kLeft = 24 + kCentimetre;
    constexpr int kLine = 30; // normal text
    std::vector<std::tuple<std::string, int, int>> placed;
    for (const auto& text : texts)
        placed.emplace_back(text.text, text.x, text.y);
    // The first text is the heading, the second the bank name. Its y serves as the base for the
    // entry's other lines and is checked by itself at the end: 32 + 162 + 117 = 311.
    const int top = std::get<2>(placed.at(1));
    EXPECT_EQ(placed, (std::vector<std::tuple<std::string, int, int>>{
                          {"Bankverbindungen-Übersicht", kLeft, 32 + kCentimetre},
                          {"Volksbank", kLeft, top},
                          {"Hans", kLeft, top + kLine},
                          {"Depot", kLeft + 7 * kCentimetre, top + kLine},
                          {"BLZ: 38060186", kLeft, top + 2 * kLine},
                          {"KTO: 4711", kLeft + 7 * kCentimetre, top + 2 * kLine}}));
    EXPECT_EQ(top, 32 + 3 * 18 * 3 + kCentimetre); // three heading lines below the heading
    // Printed, not saved: the file is still the ten empty slots the dialog created.
    EXPECT_EQ(dir_.read(kBankFileName), emptyBankFile());
}

} // namespace
} // namespace addresses
