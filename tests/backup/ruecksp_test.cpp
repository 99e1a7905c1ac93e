// Playing a backup back through the dialog, end to end.
#include "backup_fixture.h"
#include "resources/dialogs/ruecksp.h"
#include "script_fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

namespace {

using testing_support::kFreshStart;
using testing_support::ProgramDirectory;
using testing_support::runScript;

// Runs the whole program on a script: program is its directory, disk the backup that the script
// inserts as drive A:. The tests search the transcript of dialogs, dumps and message boxes, then
// look at the files themselves.
class RestoreDialogTest : public ::testing::Test {
protected:
    ProgramDirectory program;
    ProgramDirectory disk;

    void SetUp() override {
        backup_test::writeDataFiles(disk);
        backup_test::writeFurtherFiles(disk);
        // The settings of the backup are those of a fresh start with its password.
        ProgramDirectory started;
        // A third directory is used so that the program under test does not start with these
        // settings. Writing them to the disk also touches the file, so the times below have to be
        // set last; the dialog shows the newest one.
        runScript(started, kFreshStart);
        disk.write("TICKORAX.CFG", started.read("TICKORAX.CFG"));
        for (const auto& copy : backup_test::kAllCopies) {
            const timespec times[2] = {{1'765'962'300, 0}, {1'765'962'300, 0}}; // 17.12.2025 09:05 UTC
            ::utimensat(AT_FDCWD, disk.file(copy.source).c_str(), times, 0);
        }
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }

    // The restore dialog with drive A: standing for `backup`, its backup read.
    std::string read(const std::filesystem::path& backup) const {
        // The lines run in order: the drive is inserted before menu 6110 opens the dialog, and
        // selected in 107 before 103 reads it. The text ends in a line break so that callers can
        // append their own commands.
        return std::string(kFreshStart) + "insert A " + backup.string() + "\nmenu 6110\nselect 107 [-a-]\nclick 103\n";
    }
};

TEST(RueckspTemplate, IsSound) {
    EXPECT_EQ(platform::templateProblems(resources::rueckspTemplate()), std::vector<std::string>{});
}

// The backup's date and files are shown; after the question the files are the backup's, and the program works
// with them at once: the depot of the backup can be opened.
TEST_F(RestoreDialogTest, ShowsTheBackupAsksAndPlaysItBack) {
    program.write("notiz.txt", "stays");
    // The answer follows the click that raises the question. Menu 3050 comes after the restore in
    // the same run, so it shows that the restored data is in use without a restart.
    const auto result = runScript(program, read(disk.path()) + "dump 102\ndump 108\nclick 109\nanswer ok\nmenu 3050\n"
                                                               "dump 141\n");
    EXPECT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_TRUE(result.contains("open RUECKSP \"Daten zurückspielen\"")) << result.transcript;
    EXPECT_TRUE(result.contains("control 102 static enabled visible \"17.12.2025 09:05\"")) << result.transcript;
    // Items count from 0, so item 10 is the last of 11. The tab between name and size appears in
    // the transcript as a backslash and a t.
    EXPECT_TRUE(result.contains("  item 0 \"kontnam.000\\t105 Bytes\"")) << result.transcript;
    EXPECT_TRUE(result.contains("  item 1 \"aktdef.000\\t570 Bytes\"")) << result.transcript;
    EXPECT_TRUE(result.contains("  item 10 \"tickora.ini\\t26 Bytes\"")) << result.transcript;
    EXPECT_TRUE(result.contains("box question \"Abfrage an den Benutzer von TICKORA...\" \"Sollen die 11 Dateien der "
                                "Datensicherung vom 17.12.2025 09:05 von Laufwerk a: zurückgespielt werden? Die "
                                "Dateien gleichen Namens im Programmverzeichnis werden dabei ersetzt; ihr jetziger "
                                "Inhalt geht verloren.\" -> ok"))
        << result.transcript;
    EXPECT_TRUE(result.contains("box information \"Information an den Benutzer von TICKORA...\" \"11 Datei(en) "
                                "wurde(n) zurückgespielt\" -> ok"));
    EXPECT_TRUE(result.contains("end RUECKSP 1"));
    EXPECT_TRUE(result.contains("open AKTDEP \"Depoteintrag bearbeiten ...\"")) << result.transcript;
    for (const auto& copy : backup_test::kAllCopies)
        EXPECT_EQ(program.read(copy.source), disk.read(copy.source)) << copy.source;
    EXPECT_EQ(program.read("notiz.txt"), "stays");
}

TEST_F(RestoreDialogTest, CancelLeavesEveryFile) {
    const auto result = runScript(program, read(disk.path()) + "click 109\nanswer cancel\nclick 105\n");
    EXPECT_TRUE(result.contains("end RUECKSP 0")) << result.transcript;
    // The search text matches just the closing message: in the question the word is followed by
    // further text, not by the closing quote.
    EXPECT_EQ(result.transcript.find("zurückgespielt\" -> ok"), std::string::npos) << result.transcript;
    EXPECT_FALSE(program.exists("aktdef.000"));
    EXPECT_NE(program.read("TICKORAX.CFG"), disk.read("TICKORAX.CFG"));
}

// No backup on the drive, a drive that is the program directory, a backup that cannot be read: nothing can be
// played back.
TEST_F(RestoreDialogTest, NothingToPlayBack) {
    ProgramDirectory empty;
    ProgramDirectory damaged;
    backup_test::writeDataFiles(damaged);
    std::filesystem::remove(damaged.file("DEPDEF.000"));
    std::filesystem::create_directory(damaged.file("DEPDEF.000"));
    const struct {
        const ProgramDirectory* drive; // none: the program directory itself
        std::string message;
    } cases[] = {
        {&empty, "box information \"Information an den Benutzer von TICKORA...\" \"Auf Laufwerk a: ist keine "
                 "Datensicherung vorhanden.\" -> ok"},
        {nullptr, "box warning \"Meldung an den Benutzer von TICKORA...\" \"Das Laufwerk a: ist das "
                  "Programmverzeichnis oder liegt darin; von dort kann nicht zurückgespielt werden.\" -> ok"},
        {&damaged, "box warning \"Meldung an den Benutzer von TICKORA...\" \" FEHLER: Die Datei DEPDEF.000 auf "
                   "a: kann nicht gelesen werden; diese Sicherung kann nicht zurückgespielt werden.\" -> ok"},
    };
    for (const auto& c : cases) {
        // The home directory has data files of its own, so the second case is refused for where
        // the drive lies, not for want of a backup.
        ProgramDirectory home;
        backup_test::writeDataFiles(home);
        const auto result = runScript(home, read(c.drive ? c.drive->path() : home.path()) + "dump 109\nclick 105\n");
        EXPECT_TRUE(result.contains(c.message)) << result.transcript;
        EXPECT_TRUE(result.contains("control 109 button disabled visible \"Zurück&spielen\"")) << result.transcript;
        // Both directories got the same data files from writeDataFiles and the damage touched just
        // DEPDEF.000, so damaged serves as the reference for an unchanged aktdef.000.
        EXPECT_EQ(home.read("aktdef.000"), damaged.read("aktdef.000"));
    }
}

} // namespace
