/*
 * Checks how the raw texts in the installer's slots become a typed configuration. Some cases write
 * changed values into a copy of the shipped slot block and read the whole configuration back, so
 * the write, the block reader and the interpretation are exercised together. Others call the
 * parsing helpers directly with tables of inputs. Slot values go in as Windows-1252 bytes, while
 * the expected texts are UTF-8.
 */
#include "setup/configuration.h"

#include <gtest/gtest.h>

namespace {

using namespace setup;

// The shipped values with some slots changed (Windows-1252 values).
SetupConfig configured(std::initializer_list<std::pair<char, std::string>> changes) {
    SlotBlock block = shippedSlotBlock();
    // A value the block refuses yields a message, which is reported with its slot id. EXPECT lets
    // the run go on, so later assertions may then fail as a consequence.
    for (const auto& [id, value] : changes)
        EXPECT_EQ(writeSlotValue(block, id, value), "") << id;
    return readConfiguration(*readSlotBlock(block));
}

TEST(SetupConfiguration, ShippedValues) {
    const SetupConfig config = readConfiguration(shippedSlotValues());
    EXPECT_TRUE(config.flatCopy);
    EXPECT_EQ(config.diskCount, 1);
    EXPECT_EQ(config.title, "TICKORA V2.0-Setup ...");
    EXPECT_EQ(config.groupName, "TICKORA");
    EXPECT_EQ(config.groupFileBase, "TICKORA");
    ASSERT_EQ(config.programs.size(), 1u);
    EXPECT_EQ(config.programs[0].name, "TICKORAX.EXE");
    EXPECT_EQ(config.programs[0].description, "Tickora");
    EXPECT_EQ(config.proposedDirectory, "TICKORAX");
    EXPECT_EQ(config.progressText, "Setup kopiert \r\nvon: &q \r\nnach: &z");
    EXPECT_EQ(config.labelPattern, "");
    EXPECT_EQ(config.followUpProgram, "");
    EXPECT_EQ(config.preProgram, "");
}

// Anything that gives no count of at least 1 ends as one disk: "00", blanks, "x1" and "-1". A
// leading blank is accepted, so " 3" gives 3. For the copy mode, a small f means flat, while a
// capital F or a blank does not.
TEST(SetupConfiguration, DiskCountAndCopyMode) {
    struct Case {
        const char* count;
        int disks;
    } cases[] = {{"00", 1}, {"  ", 1}, {"x1", 1}, {"-1", 1}, {"01", 1}, {"02", 2}, {" 3", 3}, {"12", 12}};
    for (const auto& c : cases)
        EXPECT_EQ(configured({{'1', c.count}}).diskCount, c.disks) << '"' << c.count << '"';
    EXPECT_TRUE(configured({{'2', "f"}}).flatCopy);
    EXPECT_FALSE(configured({{'2', "F"}}).flatCopy);
    EXPECT_FALSE(configured({{'2', " "}}).flatCopy);
}

TEST(SetupConfiguration, ProgramListEntries) {
    struct Entry {
        std::string name;
        std::string description;
    };
    // A name without an extension gets .EXE, and a missing or empty description falls back to the
    // name without its extension, so "tickorax.com()" gives TICKORAX.COM and TICKORAX. The empty
    // entry between two semicolons is dropped, and a missing closing parenthesis at the end is
    // tolerated.
    struct Case {
        const char* list;
        std::vector<Entry> entries;
    } cases[] = {
        {"TICKORAX(Tickora)", {{"TICKORAX.EXE", "Tickora"}}},
        {"TICKORAX", {{"TICKORAX.EXE", "TICKORAX"}}},
        {"tickorax.com()", {{"TICKORAX.COM", "TICKORAX"}}},
        // an entry without parentheses anywhere in the list
        {"EINS;ZWEI(Zwei Programm);DREI.BAT;",
         {{"EINS.EXE", "EINS"}, {"ZWEI.EXE", "Zwei Programm"}, {"DREI.BAT", "DREI"}}},
        {"A(Erstes);;B(Zweites", {{"A.EXE", "Erstes"}, {"B.EXE", "Zweites"}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const auto programs = parseProgramList(c.list);
        // Fatal on purpose: the loop below indexes both lists with the same i.
        ASSERT_EQ(programs.size(), c.entries.size()) << c.list;
        for (std::size_t i = 0; i < programs.size(); ++i) {
            EXPECT_EQ(programs[i].name, c.entries[i].name) << c.list;
            EXPECT_EQ(programs[i].description, c.entries[i].description) << c.list;
            EXPECT_FALSE(programs[i].found);
        }
    }
}

// The base name keeps the first eight characters left after blanks, hyphens and the umlaut are
// dropped: "Börsen-Programme 2" becomes "BrsenPro". A name of hyphens alone leaves it empty.
TEST(SetupConfiguration, GroupNameAndItsFileBaseName) {
    struct Case {
        std::string group; // Windows-1252
        std::string name;
        std::string base;
    } cases[] = {
        {"TICKORA", "TICKORA", "TICKORA"},
        {"B\xF6rsen-Programme 2", "Börsen-Programme 2", "BrsenPro"},
        {"Mein Depot", "Mein Depot", "MeinDepo"},
        {"12345678901234567", "12345678901234567 ", "12345678"}, // exactly 17 characters get a blank
        {"123456789012345678", "123456789012345678", "12345678"},
        {"---", "---", ""},
    };
    for (const auto& c : cases) {
        const SetupConfig config = configured({{'6', c.group}});
        EXPECT_EQ(config.groupName, c.name) << c.group;
        EXPECT_EQ(config.groupFileBase, c.base) << c.group;
    }
}

TEST(SetupConfiguration, TextsProgramsAndPlaceholders) {
    // Blanks around values are stripped, and slot C is split into program and parameters. The
    // doubled backslash in slot 4 puts a backslash and an n into the slot, which are read as CR
    // LF.
    const SetupConfig config = configured({{'3', "Setup f\xFCr TICKORA"},
                                           {'8', "  TICKORA"},
                                           {'C', "  liesmich.exe LIESMICH.TXT  "},
                                           {'D', " VORHER.EXE"},
                                           {'4', "Fertig.\\nViel Spa\xDF!"}});
    EXPECT_EQ(config.title, "Setup für TICKORA");
    EXPECT_EQ(config.proposedDirectory, "TICKORA");
    EXPECT_EQ(config.followUpProgram, "LIESMICH.EXE");
    EXPECT_EQ(config.followUpParameters, "LIESMICH.TXT");
    EXPECT_EQ(config.preProgram, "VORHER.EXE");
    EXPECT_EQ(config.closingText, "Fertig.\r\nViel Spaß!");

    EXPECT_EQ(replaceFirst("von &q nach &z, nicht &q", "&q", "A:\\X"), "von A:\\X nach &z, nicht &q");
    EXPECT_EQ(replaceFirst("ohne", "&n", "2"), "ohne");
}

// The number replaces &n first, then a dot goes in after the eighth character if the label is
// longer: TICKORADS3 becomes TICKORAD.S3, while TICKORA1 fits without one.
TEST(SetupConfiguration, ExpectedVolumeLabels) {
    struct Case {
        const char* pattern;
        int disk;
        const char* label;
    } cases[] = {
        {"DISK&n", 2, "DISK2"},
        {"TICKORA&n", 1, "TICKORA1"},
        {"TICKORADS&n", 3, "TICKORAD.S3"},
        {"TICKORADSK&n", 12, "TICKORAD.SK12"}, // as long as the pattern makes it; such a disk never matches
        {"FEST", 2, "FEST"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expectedLabel(c.pattern, c.disk), c.label) << c.pattern;
}

// Case is ignored, and the extension may be missing for an .EXE but not for a .TXT.
TEST(SetupConfiguration, ProgramsMatchCopiedFilesWithOrWithoutTheirExtension) {
    struct Case {
        const char* name;
        const char* file;
        bool match;
    } cases[] = {
        {"TICKORAX.EXE", "TICKORAX.EXE", true},  {"TICKORAX.EXE", "tickorax", true},
        {"TICKORAX.EXE", "Tickorax.exe", true},  {"LIESMICH.TXT", "liesmich.txt", true},
        {"TICKORAX.EXE", "TICKORAX.BAK", false}, {"TICKORAX.EXE", "TICKORAXE", false},
        {"TICKORAX.EXE", "TICKORA", false},      {"LIESMICH.TXT", "LIESMICH", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isProgramFile(c.name, c.file), c.match) << c.name << " " << c.file;
}

} // namespace
