/*
 * Checks a drive table that maps DOS letters to host directories, translating paths both ways and
 * reading labels and disk space. Each test fills its own table, by parsing a string or by mapping
 * letters, then queries it. Paths outside the table are expected to give an empty result.
 */
#include "platform/drives.h"
#include "program_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

using platform::Drives;
namespace fs = std::filesystem;

namespace {

class DrivesTest : public ::testing::Test {
protected:
    testing_support::ProgramDirectory tree;
    // Initialised from tree, so it must stay declared after it.
    fs::path root = tree.path();

    void makeDirectory(const fs::path& relative) { fs::create_directories(root / relative); }
};

TEST_F(DrivesTest, TheTableNamesLettersAndDirectories) {
    // Three of six entries survive: "junk" has no equals sign, B has no path and 9 is no letter.
    // Blanks around an entry are dropped, the one inside "Meine Daten" stays.
    const Drives drives = Drives::parse(" c=/home/me ; A=/media/usb;junk;B=;9=/x;D=/mnt/Meine Daten");
    ASSERT_EQ(drives.list().size(), 3u);
    EXPECT_EQ(drives.list()[0].letter, 'A'); // in letter order, whatever the table's order
    EXPECT_EQ(drives.list()[1].root, "/home/me");
    EXPECT_EQ(drives.find('d')->root, "/mnt/Meine Daten");
    EXPECT_EQ(drives.find('B'), nullptr);
}

TEST_F(DrivesTest, DrivePathsBecomeHostPathsFindingPartsRegardlessOfCase) {
    makeDirectory("disk/Programme/Tickora");
    Drives drives;
    drives.map('a', root / "disk");
    // Parts found on disk take their real spelling, so PROGRAMME becomes Programme; NEU does not
    // exist and stays as typed. Doubled and trailing backslashes vanish.
    struct Case {
        const char* drivePath;
        std::optional<fs::path> expected;
    } cases[] = {
        {"A:", root / "disk"},
        {"a:kontnam.000", root / "disk/kontnam.000"},
        {"A:\\PROGRAMME\\TICKORA\\NEU", root / "disk/Programme/Tickora/NEU"},
        {"A:\\\\SUB\\", root / "disk/SUB"},
        {"B:\\X", std::nullopt}, // not mapped
        {"TICKORA", std::nullopt},
        {"A", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drives.hostPath(c.drivePath), c.expected) << c.drivePath;
}

TEST_F(DrivesTest, HostPathsBecomeDrivePathsOfTheClosestDrive) {
    makeDirectory("home/disk/SUB");
    Drives drives;
    drives.map('C', root / "home");
    // A lies inside C, so both match paths below home/disk and the deeper root must win.
    drives.map('A', root / "home/disk");
    EXPECT_EQ(drives.drivePath(root / "home/disk"), "A:");
    EXPECT_EQ(drives.drivePath(root / "home/disk/SUB/setup"), "A:\\SUB\\setup");
    EXPECT_EQ(drives.drivePath(root / "home/other/../x"), "C:\\x");
    EXPECT_EQ(drives.drivePath(root / "elsewhere"), std::nullopt);
    EXPECT_EQ(drives.drivePath(root / "homework"), std::nullopt); // a name that only starts like a drive's
}

TEST_F(DrivesTest, VolumeLabelsComeInTheirEightDotThreeForm) {
    struct Case {
        const char* file;
        std::optional<std::string> label;
    } cases[] = {
        {"DISK1\n", "DISK1"},
        {"TICKORAD\r\n", "TICKORAD"},
        {"TICKORADSK1", "TICKORAD.SK1"},
        {"  TICKORADISKETTE2 \n", "TICKORAD.ISK"}, // a label holds at most 11 characters
    };
    Drives drives;
    drives.map('A', root);
    for (const auto& c : cases) {
        // Rewritten after the drive was mapped, so volumeLabel must not keep a label from an
        // earlier call.
        tree.write(platform::kVolumeLabelFile, c.file);
        EXPECT_EQ(drives.volumeLabel('a'), c.label) << c.file;
    }
    fs::remove(root / platform::kVolumeLabelFile);
    EXPECT_EQ(drives.volumeLabel('A'), std::nullopt);
    EXPECT_EQ(drives.volumeLabel('B'), std::nullopt);
}

TEST_F(DrivesTest, DiskSpaceOfAnExistingDirectory) {
    const auto space = platform::diskSpace(root);
    ASSERT_TRUE(space);
    EXPECT_GT(space->total, 0u);
    EXPECT_LE(space->free, space->total);
    EXPECT_FALSE(platform::diskSpace(root / "missing"));
}

} // namespace
