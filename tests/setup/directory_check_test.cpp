/*
 * Runs typed install directories through the check against a small tree mapped as drives. For each
 * input it compares the message and the directory handed back, and afterwards looks at the disk to
 * see what was created. The cases share one tree and run in order, so directories made by earlier
 * ones are still there for later ones.
 */
#include "program_directory.h"
#include "setup/directory_check.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(DirectoryCheck, MessagesAndTheDirectoryCreated) {
    testing_support::ProgramDirectory tree;
    fs::create_directories(tree.path() / "home/disk/SUB");
    fs::create_directories(tree.path() / "home/Vorhanden");
    fs::create_directories(tree.path() / "floppy");
    platform::Drives drives;
    drives.map('C', tree.path() / "home");
    drives.map('A', tree.path() / "floppy");
    // D: leads to the same place as C:\DISK, so a comparison of the typed texts alone would miss
    // that source and target are one directory.
    drives.map('D', tree.path() / "home/disk");

    constexpr char kMissing[] = "Laufwerk-Angabe fehlt oder zu lang";
    constexpr char kWrong[] = "Laufwerk-Angabe falsch";
    constexpr char kSource[] = "Installations-Directory muß ungleich Quell-Directory sein.";
    // On an error the directory comes back as typed; on success it may be completed, as with
    // C:TICKORA.
    struct Case {
        const char* typed;
        const char* source;
        std::string directory;
        std::string error;
    } cases[] = {
        {"C:\\TICKORAX", "A:", "C:\\TICKORAX", ""},
        {"C:TICKORA", "A:", "C:\\TICKORA", ""}, // the backslash is inserted
        {"C:\\VORHANDEN", "A:", "C:\\VORHANDEN", ""},
        {"TICKORAX", "A:", "TICKORAX", kMissing},
        {"C", "A:", "C", kMissing},
        {"", "A:", "", kMissing},
        {"A:\\TICKORAX", "A:", "A:\\TICKORAX", kWrong},
        {"a:\\TICKORAX", "A:", "a:\\TICKORAX", kWrong},
        {"C:\\DISK", "C:\\DISK", "C:\\DISK", kSource},
        {"C:\\DISK\\SUB", "C:\\DISK", "C:\\DISK\\SUB", kSource}, // its own output would be copied again
        {"C:\\DISK", "D:", "C:\\DISK", kSource},                 // the same directory by another letter
        {"C:\\INST", "C:\\###SETUP.###", "C:\\INST", ""},
        {"C:\\FEHLT\\TIEF", "A:", "C:\\FEHLT\\TIEF", "Fehler beim Anlegen C:\\FEHLT\\TIEF"},
        {"E:\\TICKORAX", "A:", "E:\\TICKORAX", "Fehler beim Anlegen E:\\TICKORAX"}, // no such drive
    };
    for (const auto& c : cases) {
        const auto check = setup::checkInstallDirectory(c.typed, c.source, drives);
        EXPECT_EQ(check.error, c.error) << c.typed;
        EXPECT_EQ(check.directory, c.directory) << c.typed;
    }
    EXPECT_TRUE(fs::is_directory(tree.path() / "home/TICKORAX"));
    EXPECT_TRUE(fs::is_directory(tree.path() / "home/TICKORA"));
    // One missing level is created, but not a missing parent: C:\FEHLT\TIEF fails and leaves no
    // FEHLT behind.
    EXPECT_FALSE(fs::exists(tree.path() / "home/FEHLT"));
}

} // namespace
