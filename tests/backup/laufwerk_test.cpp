/*
 * Runs the whole program from scripts, with drive A: mapped to a directory, and checks the backup
 * dialog through the transcript and the files left on disk. Each scripted test fills a program
 * directory, opens the dialog, picks the drive, starts with button 103 and answers the disk
 * prompt. The paths covered are a finished copy, a cancelled prompt, a failed write and a refused
 * target.
 */
#include "backup_fixture.h"
#include "resources/dialogs/laufwerk.h"
#include "script_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing_support::kFreshStart;
using testing_support::ProgramDirectory;
using testing_support::runScript;

// GoogleTest builds the fixture anew for each test, so copies from one test cannot satisfy the
// checks of another.
class LaufwerkTest : public ::testing::Test {
protected:
    ProgramDirectory program;
    ProgramDirectory disk;

    // The backup dialog with drive A: standing for `target`.
    std::string open(const std::filesystem::path& target) const {
        // The trailing newline matters: callers append their own script lines directly, beginning
        // with the dialog already open.
        return std::string(kFreshStart) + "insert A " + target.string() + "\nkey Ctrl+S\n";
    }
};

TEST(LaufwerkTemplate, IsSound) {
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // problems found.
    EXPECT_EQ(platform::templateProblems(resources::laufwerkTemplate()), std::vector<std::string>{});
}

TEST_F(LaufwerkTest, BacksUpToTheChosenDriveAndCountsTheFiles) {
    backup_test::writeDataFiles(program);
    const auto result = runScript(program, open(disk.path()) + "dump 107\nselect 107 [-a-]\nclick 103\nanswer ok\n");
    EXPECT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_TRUE(result.contains("open LAUFWERK \"Datensicherung durchführen\"")) << result.transcript;
    // The dump runs before the select line, so this shows the drive already selected when the
    // dialog opens.
    EXPECT_TRUE(result.contains("  item 0 selected \"[-a-]\"")) << result.transcript;
    EXPECT_TRUE(result.contains("box information \"Information an den Benutzer von TICKORA...\" \"Bitte "
                                "SicherungsDiskette einlegen in Laufwerk: a:\" -> ok"));
    // The eight data files and the settings file that the start wrote.
    EXPECT_TRUE(result.contains(
        "box information \"Information an den Benutzer von TICKORA...\" \"9 Datei(en) wurde(n) gesichert\" -> ok"));
    EXPECT_TRUE(result.contains("end LAUFWERK 1"));
    // The copy's name differs from its source in case, so both spellings are needed on a
    // case-sensitive file system.
    EXPECT_EQ(disk.read("AKTDEF.000"), program.read("aktdef.000"));
    EXPECT_EQ(disk.read("TICKORAX.CFG"), program.read("TICKORAX.CFG"));
}

TEST_F(LaufwerkTest, CancellingTheDiskPromptCopiesNothingAndOffersTheButtonsAgain) {
    backup_test::writeDataFiles(program);
    // Both dumps come after the cancelled prompt and before button 105 closes the dialog, so they
    // show the state the user returns to.
    const auto result = runScript(program, open(disk.path()) + "select 107 [-a-]\nclick 103\nanswer cancel\n"
                                                               "dump 103\ndump 106\nclick 105\n");
    EXPECT_TRUE(result.contains("control 103 defbutton enabled visible \"&Sicherung\"")) << result.transcript;
    EXPECT_TRUE(result.contains("control 106 static enabled hidden \"Bitte Warten ...\""));
    EXPECT_TRUE(result.contains("end LAUFWERK 0"));
    EXPECT_TRUE(std::filesystem::is_empty(disk.path()));
}

TEST_F(LaufwerkTest, AFailedCopyShowsTheErrorInsteadOfACount) {
    backup_test::writeDataFiles(program);
    // The target directory does not exist, so the first file in backup order, kontnam.000, is the
    // one named.
    const auto result = runScript(program, open(disk.path() / "no disk") + "select 107 [-a-]\nclick 103\nanswer ok\n");
    EXPECT_TRUE(result.contains("box warning \"Meldung an den Benutzer von TICKORA...\" \" FEHLER: Die Datei "
                                "kontnam.000 konnte auf a: nicht geschrieben werden (das Verzeichnis ist nicht "
                                "vorhanden). Bitte wiederholen Sie ggf. die Datensicherung!\" -> ok"))
        << result.transcript;
    EXPECT_EQ(result.transcript.find("gesichert"), std::string::npos) << result.transcript;
    // A failed copy ends the dialog with 1 just as a successful one does; only the box text tells
    // them apart.
    EXPECT_TRUE(result.contains("end LAUFWERK 1"));
}

// A drive that stands for the program directory, or a folder in it, is refused; the dialog stays for another.
TEST_F(LaufwerkTest, ATargetInsideTheProgramDirectoryIsRefused) {
    // The empty name yields the program directory itself, the other a folder inside it.
    for (const char* folder : {"", "Sicherung"}) {
        ProgramDirectory home;
        backup_test::writeDataFiles(home);
        // Created in both passes, because the closing is_empty check throws on a missing path.
        std::filesystem::create_directory(home.file("Sicherung"));
        const auto result = runScript(home, open(home.path() / folder) + "select 107 [-a-]\nclick 103\nanswer ok\n"
                                                                         "dump 103\nclick 105\n");
        EXPECT_TRUE(result.contains("box warning \"Meldung an den Benutzer von TICKORA...\" \"Das Laufwerk a: ist das "
                                    "Programmverzeichnis oder liegt darin: eine Sicherung dort ginge mit den Daten "
                                    "verloren. Bitte wählen Sie ein anderes Laufwerk.\" -> ok"))
            << result.transcript;
        EXPECT_TRUE(result.contains("control 103 defbutton enabled visible \"&Sicherung\"")) << result.transcript;
        EXPECT_TRUE(result.contains("end LAUFWERK 0"));
        // The success text contains this word with any count, while the refusal does not.
        EXPECT_EQ(result.transcript.find("gesichert"), std::string::npos) << result.transcript;
        EXPECT_TRUE(std::filesystem::is_empty(home.file("Sicherung")));
    }
}

} // namespace
