#include "backup/data_backup.h"
#include "backup_fixture.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using backup_test::kCopies;
using testing_support::ProgramDirectory;

class DataBackupTest : public ::testing::Test {
protected:
    ProgramDirectory program;
    ProgramDirectory disk;

    backup::BackupResult backUp() { return backup::backUpDataFiles(core::DataDir(program.path()), disk.path()); }

    // A disk that fills up: no file may grow beyond `bytes`.
    backup::BackupResult backUpOntoADiskThatTakes(rlim_t bytes) {
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
        const auto result = backUp();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        return result;
    }

    std::vector<std::string> filesOnDisk() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(disk.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(DataBackupTest, ThreePositionsAndTwoDepotsGiveEightIdenticalCopies) {
    backup_test::writeDataFiles(program);
    const auto result = backUp();
    EXPECT_FALSE(result.failed());
    EXPECT_EQ(result.copied, 8);
    std::vector<std::string> expected;
    for (const auto& copy : kCopies) {
        EXPECT_EQ(disk.read(copy.copy), program.read(copy.source)) << copy.copy;
        expected.push_back(copy.copy);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesOnDisk(), expected); // under their own names, and no scratch file left
}

TEST_F(DataBackupTest, MissingFilesAreSkippedAndNotCounted) {
    EXPECT_EQ(backUp().copied, 0);
    EXPECT_FALSE(backUp().failed());

    // A position without prices and a depot without entries have no file of their own.
    backup_test::writeDataFiles(program);
    fs::remove(program.file("BETAFFFF.AKT"));
    fs::remove(program.file("4711FFFF.FFF"));
    fs::remove(program.file("kontnam.000"));
    const auto result = backUp();
    EXPECT_FALSE(result.failed());
    EXPECT_EQ(result.copied, 5);
    EXPECT_FALSE(disk.exists("BETAFFFF.AKT"));
    EXPECT_TRUE(disk.exists("DEPOT-2F.FFF"));
}

// A disk that fills up in the middle: the copies before stay, nothing after is written, and the copy that
// failed leaves last time's copy of that file as it was.
TEST_F(DataBackupTest, AFullDiskStopsAtTheFailingCopyAndKeepsTheOldCopy) {
    backup_test::writeDataFiles(program, 5000);
    disk.write("BETAFFFF.AKT", "last time");
    const auto result = backUpOntoADiskThatTakes(2000);

    EXPECT_EQ(result.failure, backup::BackupFailure::writeFailed);
    EXPECT_EQ(result.file, "BETAFFFF.AKT");
    EXPECT_EQ(result.error, EFBIG);
    EXPECT_EQ(result.copied, 3);
    EXPECT_EQ(filesOnDisk(), (std::vector<std::string>{"AKTDEF.000", "ALPHAFFF.AKT", "BETAFFFF.AKT", "kontnam.000"}));
    EXPECT_EQ(disk.read("BETAFFFF.AKT"), "last time");
}

// Every file the program reads: the position and depot files with their members first, then the address book,
// the settings file and the profile; a file named twice is copied once; files the program does not read stay.
TEST_F(DataBackupTest, TheAddressBookSettingsAndProfileFollowTheDepots) {
    backup_test::writeDataFiles(program);
    backup_test::writeFurtherFiles(program);
    program.write("A0000000.STE", "written, never read");
    program.write("notiz.txt", "not the program's");
    // A fourth position with the price file of the first.
    program.write("aktdef.000", program.read("aktdef.000") + backup_test::positionBytes("alpha", "AKT Aktie"));

    std::vector<std::string> names;
    for (const backup::Member& member : backup::backupMembers(core::DataDir(program.path())).members)
        names.push_back(member.copyName);
    std::vector<std::string> expected;
    for (const auto& copy : backup_test::kAllCopies)
        expected.push_back(copy.copy);
    EXPECT_EQ(names, expected);

    const auto result = backUp();
    EXPECT_FALSE(result.failed());
    EXPECT_EQ(result.copied, 11);
    for (const auto& copy : backup_test::kAllCopies)
        EXPECT_EQ(disk.read(copy.copy), program.read(copy.source)) << copy.copy;
    EXPECT_FALSE(disk.exists("A0000000.STE"));
    EXPECT_FALSE(disk.exists("notiz.txt"));
}

// A position or depot file that cannot be read would leave its members out: the backup copies nothing and
// names the file. A member that cannot be read stops the backup at that file.
TEST_F(DataBackupTest, AFileThatCannotBeReadFailsTheBackupByName) {
    const struct {
        const char* unreadable;
        backup::BackupFailure failure;
        std::int16_t copied;
    } cases[] = {
        {"aktdef.000", backup::BackupFailure::listUnreadable, 0},
        {"DEPDEF.000", backup::BackupFailure::listUnreadable, 0},
        {"GAMMAFFF.OPT", backup::BackupFailure::readFailed, 4},
        {"A0000000.000", backup::BackupFailure::readFailed, 8},
    };
    for (const auto& c : cases) {
        ProgramDirectory source;
        ProgramDirectory target;
        backup_test::writeDataFiles(source);
        backup_test::writeFurtherFiles(source);
        fs::remove(source.file(c.unreadable));
        fs::create_directory(source.file(c.unreadable));
        const auto result = backup::backUpDataFiles(core::DataDir(source.path()), target.path());
        EXPECT_EQ(result.failure, c.failure) << c.unreadable;
        EXPECT_EQ(result.file, c.unreadable);
        EXPECT_EQ(result.error, EISDIR) << c.unreadable; // a directory is no data file
        EXPECT_EQ(result.copied, c.copied) << c.unreadable;
        if (c.copied == 0) {
            EXPECT_TRUE(fs::is_empty(target.path())) << c.unreadable;
        }
    }
}

TEST_F(DataBackupTest, ATargetInTheProgramDirectoryIsRefused) {
    backup_test::writeDataFiles(program);
    fs::create_directories(program.file("Sicherung") / "heute");
    fs::create_symlink(program.file("Sicherung"), disk.file("link"));
    for (const fs::path& target : {program.path(), program.path() / "", program.file("Sicherung") / "heute",
                                   program.file("Sicherung") / ".." / "Sicherung", disk.file("link")}) {
        const auto result = backup::backUpDataFiles(core::DataDir(program.path()), target);
        EXPECT_EQ(result.failure, backup::BackupFailure::insideProgramDirectory) << target;
        EXPECT_EQ(result.copied, 0);
    }
    EXPECT_TRUE(fs::is_empty(program.file("Sicherung") / "heute"));
    // A name that merely begins like the program directory is another place.
    const fs::path sibling = program.path().string() + "-kopie";
    fs::create_directory(sibling);
    const auto result = backup::backUpDataFiles(core::DataDir(program.path()), sibling);
    EXPECT_FALSE(result.failed());
    EXPECT_EQ(result.copied, 8);
    fs::remove_all(sibling);
}

TEST(BackupMessage, NamesTheFileAndTheCause) {
    using backup::BackupFailure;
    const struct {
        backup::BackupResult result;
        const char* text;
    } cases[] = {
        {{8, BackupFailure::none}, "8 Datei(en) wurde(n) gesichert"},
        {{0, BackupFailure::none}, "0 Datei(en) wurde(n) gesichert"},
        {{3, BackupFailure::writeFailed, "BETAFFFF.AKT", ENOSPC},
         " FEHLER: Die Datei BETAFFFF.AKT konnte auf a: nicht geschrieben werden (der Datenträger ist voll). Bitte "
         "wiederholen Sie ggf. die Datensicherung!"},
        {{0, BackupFailure::writeFailed, "kontnam.000", EROFS},
         " FEHLER: Die Datei kontnam.000 konnte auf a: nicht geschrieben werden (der Datenträger ist "
         "schreibgeschützt). Bitte wiederholen Sie ggf. die Datensicherung!"},
        {{0, BackupFailure::writeFailed, "", ENOENT},
         " FEHLER: Auf a: kann nicht geschrieben werden (das Verzeichnis ist nicht vorhanden). Bitte wiederholen Sie "
         "ggf. die Datensicherung!"},
        {{2, BackupFailure::readFailed, "M\xDCLLERFF.AKT", EACCES},
         " FEHLER: Die Datei MÜLLERFF.AKT kann nicht gelesen werden (keine Berechtigung). Bitte wiederholen Sie ggf. "
         "die Datensicherung!"},
        {{0, BackupFailure::listUnreadable, "aktdef.000", EIO},
         " FEHLER: Die Datei aktdef.000 kann nicht gelesen werden (Ein-/Ausgabefehler des Datenträgers); die Dateien, "
         "die sie nennt, sind nicht bekannt. Es wurde nichts gesichert."},
        {{0, BackupFailure::insideProgramDirectory},
         "Das Laufwerk a: ist das Programmverzeichnis oder liegt darin: eine Sicherung dort ginge mit den Daten "
         "verloren. Bitte wählen Sie ein anderes Laufwerk."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(backup::backupMessage(c.result, "a:"), c.text);
}

// Write protection must hold for the test even when it runs as root, who may write anywhere: the backup then
// runs with the rights of an ordinary user.
class OrdinaryUser {
public:
    OrdinaryUser() : switched_(::geteuid() == 0 && ::seteuid(kNobody) == 0) {}
    ~OrdinaryUser() {
        if (switched_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }

private:
    static constexpr uid_t kNobody = 65534;
    bool switched_;
};

TEST_F(DataBackupTest, AWriteProtectedDiskFailsOnTheFirstCopy) {
    backup_test::writeDataFiles(program);
    ::chmod(program.path().c_str(), 0755);
    ::chmod(disk.path().c_str(), 0555);
    backup::BackupResult result;
    {
        OrdinaryUser user;
        result = backUp();
    }
    EXPECT_EQ(result.failure, backup::BackupFailure::writeFailed);
    EXPECT_EQ(result.file, "kontnam.000");
    EXPECT_EQ(result.error, EACCES);
    EXPECT_EQ(result.copied, 0);
    EXPECT_TRUE(filesOnDisk().empty());
}

} // namespace
