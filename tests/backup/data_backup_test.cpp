#include "backup/data_backup.h"
#include "backup_fixture.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
    EXPECT_FALSE(result.failed);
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
    EXPECT_FALSE(backUp().failed);

    // A position without prices and a depot without entries have no file of their own.
    backup_test::writeDataFiles(program);
    fs::remove(program.file("BETAFFFF.AKT"));
    fs::remove(program.file("4711FFFF.FFF"));
    fs::remove(program.file("kontnam.000"));
    const auto result = backUp();
    EXPECT_FALSE(result.failed);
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

    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.copied, 3);
    EXPECT_EQ(filesOnDisk(), (std::vector<std::string>{"AKTDEF.000", "ALPHAFFF.AKT", "BETAFFFF.AKT", "kontnam.000"}));
    EXPECT_EQ(disk.read("BETAFFFF.AKT"), "last time");
}

TEST_F(DataBackupTest, TheAddressBookStaysOutOfTheBackup) {
    backup_test::writeDataFiles(program);
    program.write("A0000000.000", std::string(3 * 475, 'a'));
    EXPECT_EQ(backUp().copied, 8);
    EXPECT_FALSE(fs::exists(disk.path() / "A0000000.000"));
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
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.copied, 0);
    EXPECT_TRUE(filesOnDisk().empty());
}

} // namespace
