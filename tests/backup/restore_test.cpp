/*
 * Plays a backup back over a program directory and checks that the result is whole: either the old
 * files or the restored ones. The fixture lays out two temporary directories, one as the program's
 * and one as the backup medium, and restore() reads the backup's list of names before any file is
 * replaced. Most checks compare complete snapshots of the directory, so a stray or missing file
 * counts as much as a wrong one. The last test needs no directory and checks the messages to the
 * user.
 */
#include "backup/restore.h"
#include "backup_fixture.h"
#include "crash_points.h"
#include "temp_dir.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace {

namespace fs = std::filesystem;
using Files = TempDirTest::Files;
using backup::RestoreFailure;

// The program directory as it is now, with a position and files the backup does not know.
const Files kNow = {
    {"kontnam.000", "bank connections now"}, {"aktdef.000", "positions now, longer than before"},
    {"ALPHAFFF.AKT", "prices now"},          {"NEUFFFFF.AKT", "prices of a position defined after the backup"},
    {"TICKORAX.CFG", "settings now"},        {"notiz.txt", "not the program's"}};

class RestoreTest : public TempDirTest {
protected:
    testing_support::ProgramDirectory disk;

    void SetUp() override {
        lay(kNow);
        backup_test::writeDataFiles(disk);
        backup_test::writeFurtherFiles(disk);
    }

    core::DataDir backupDir() const { return core::DataDir(disk.path()); }

    // Reads the names again at each call, so a test may change the files on the disk between two
    // restores.
    backup::RestoreResult restore() const {
        return backup::restoreBackup(dir(), backupDir(), backup::readBackupContents(backupDir()).names);
    }

    // kNow with every file of the backup in place of its namesake.
    Files restored() const {
        // Files of the backup that kNow lacks are added here, and entries such as notiz.txt, which
        // no copy names, stay as they were.
        Files after = kNow;
        for (const auto& copy : backup_test::kAllCopies)
            after[copy.source] = disk.read(copy.source);
        return after;
    }
};

TEST_F(RestoreTest, EveryFileOfTheBackupReplacesItsNamesakeAndTheRestStays) {
    const backup::RestoreResult result = restore();
    EXPECT_EQ(result.failure, RestoreFailure::none);
    EXPECT_EQ(result.restored, 11);
    EXPECT_EQ(files(), restored());
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(RestoreTest, AKillAtAnyFileOperationLeavesTheOldOrTheRestoredFiles) {
    const Files after = restored();
    bool sawBefore = false;
    bool sawAfter = false;
    const int operations = testing_support::killAtEveryOperation(
        [this] { (void)restore(); },
        [&](int n) {
            // Recovery has to run before the snapshot: a kill may leave a half-done change, which
            // recovery takes to one of the two complete states.
            EXPECT_EQ(core::recoverFileChanges(dir()), core::FileStatus::ok) << "killed before operation " << n;
            const Files now = files();
            EXPECT_TRUE(now == kNow || now == after) << "killed before operation " << n;
            EXPECT_TRUE(leftovers().empty()) << "killed before operation " << n;
            // Both outcomes must turn up among the kills. Otherwise a restore that was undone
            // after every kill would pass the comparison above.
            sawBefore = sawBefore || now == kNow;
            sawAfter = sawAfter || now == after;
            // The next kill starts from the old files again. The run that is not killed gets no
            // such reset, which is why the restored files are still there afterwards.
            lay(kNow);
        });
    EXPECT_GT(operations, 11);
    EXPECT_EQ(files(), after) << "not killed";
    EXPECT_TRUE(sawBefore);
    EXPECT_TRUE(sawAfter);
}

// A file of the backup that cannot be read, or a program directory that cannot take the files: nothing changes.
TEST_F(RestoreTest, AFailureChangesNothing) {
    // A directory under the file's name can be opened but not read, which gives EISDIR whatever
    // rights the user running the test has.
    fs::remove(disk.file("GAMMAFFF.OPT"));
    fs::create_directory(disk.file("GAMMAFFF.OPT"));
    const backup::RestoreResult unreadable = restore();
    EXPECT_EQ(unreadable.failure, RestoreFailure::readFailed);
    EXPECT_EQ(unreadable.file, "GAMMAFFF.OPT");
    EXPECT_EQ(unreadable.error, EISDIR);
    EXPECT_EQ(files(), kNow);
    EXPECT_TRUE(leftovers().empty());

    // With the directory gone the backup simply lacks this file and restore() reads a shorter
    // list, so the next failure comes from the program directory.
    fs::remove(disk.file("GAMMAFFF.OPT"));
    fs::create_directory(path("TICKORAX.CFG.d"));
    fs::remove(path("TICKORAX.CFG"));
    fs::rename(path("TICKORAX.CFG.d"), path("TICKORAX.CFG")); // a directory in the settings file's place
    const backup::RestoreResult blocked = restore();
    EXPECT_EQ(blocked.failure, RestoreFailure::writeFailed);
    EXPECT_EQ(readBytes("aktdef.000"), kNow.at("aktdef.000"));
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(RestoreTest, TheContentsNameEveryFileWithItsSizeAndTheNewestTime) {
    // Sets access and modification time alike. On failure the ASSERT leaves just this lambda, not
    // the test.
    const auto setTime = [this](const char* name, std::time_t when) {
        const timespec times[2] = {{when, 0}, {when, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, disk.file(name).c_str(), times, 0), 0);
    };
    for (const auto& copy : backup_test::kAllCopies)
        setTime(copy.source.c_str(), 1'000'000'000);
    setTime("DEPOT-2F.FFF", 1'765'962'300); // 17.12.2025 09:05 UTC
    const backup::BackupContents contents = backup::readBackupContents(backupDir());
    ASSERT_EQ(contents.names.size(), backup_test::kAllCopies.size());
    ASSERT_EQ(contents.sizes.size(), backup_test::kAllCopies.size());
    for (std::size_t i = 0; i < contents.sizes.size(); ++i) {
        const std::string& name = backup_test::kAllCopies[i].source; // as the disk spells it
        EXPECT_EQ(contents.names[i], name);
        EXPECT_EQ(contents.sizes[i], static_cast<long>(disk.read(name).size())) << name;
    }
    EXPECT_EQ(contents.written, 1'765'962'300);

    const char* zone = std::getenv("TZ");
    // Copied because setenv may invalidate the text getenv returned; afterwards zone serves just
    // to tell whether TZ was set.
    const std::string saved = zone ? zone : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(backup::writtenText(contents.written), "17.12.2025 09:05");
    if (zone)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST(RestoreMessage, SaysWhatHappened) {
    // The initialisers fill restored, failure, file and error in that order; {11} leaves the
    // failure at none.
    const struct {
        backup::RestoreResult result;
        const char* text;
    } cases[] = {
        {{11}, "11 Datei(en) wurde(n) zurückgespielt"},
        {{0, RestoreFailure::readFailed, "GAMMAFFF.OPT", EIO},
         " FEHLER: Die Datei GAMMAFFF.OPT auf a: kann nicht gelesen werden (Ein-/Ausgabefehler des Datenträgers). Es "
         "wurde nichts zurückgespielt; Ihre Daten sind unverändert."},
        {{0, RestoreFailure::writeFailed},
         " FEHLER: Die Dateien im Programmverzeichnis konnten nicht ersetzt werden. Es wurde nichts zurückgespielt; "
         "Ihre Daten sind unverändert."},
        {{0, RestoreFailure::pending},
         " FEHLER: Das Zurückspielen konnte nicht abgeschlossen werden. Bitte beenden Sie das Programm: beim nächsten "
         "Start wird es vollendet, bis dahin werden keine Daten geändert."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(backup::restoreMessage(c.result, "a:"), c.text);
}

} // namespace
