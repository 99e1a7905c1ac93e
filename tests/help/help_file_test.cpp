/*
 * Checks where the help file is looked for and how its address is written. The lookup tests share
 * a fixture that lays out three empty directories and passes them on in order of precedence; each
 * test then adds files and looks again, so an expectation rests on everything written before it in
 * that test. The address test touches no files and compares whole strings.
 */
#include "core/help_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace {

class HelpFileLookup : public TempDirTest {
protected:
    // Three places: the program directory, beside the executable, the installed data directory.
    void SetUp() override {
        for (const char* dir : {"data", "bin", "share"})
            std::filesystem::create_directories(path(dir));
    }
    std::optional<std::filesystem::path> find() const {
        return core::findHelpFile(core::DataDir(path("data")), {path("bin"), path("share")});
    }
};

TEST_F(HelpFileLookup, TakesTheProgramDirectoryThenBesideTheExecutableThenTheDataDirectory) {
    // Files appear from the lowest rank to the highest and none is removed, so each new one has to
    // win over those already there.
    EXPECT_EQ(find(), std::nullopt);
    writeBytes("share/tickorax.html", "x");
    EXPECT_EQ(find(), path("share/tickorax.html"));
    writeBytes("bin/tickorax.html", "x");
    EXPECT_EQ(find(), path("bin/tickorax.html"));
    // A user's own copy in the program directory wins, in whatever case an old directory spells it.
    writeBytes("data/TICKORAX.HTML", "x");
    EXPECT_EQ(find(), path("data/TICKORAX.HTML"));
}

TEST_F(HelpFileLookup, ADirectoryOfThatNameIsNoHelpFile) {
    std::filesystem::create_directories(path("data/tickorax.html"));
    std::filesystem::create_directories(path("bin/tickorax.html"));
    writeBytes("share/tickorax.html", "x");
    EXPECT_EQ(find(), path("share/tickorax.html"));
}

TEST(HelpAddress, EncodesThePathAndNamesTheTopicInThreeDigits) {
    // A "#" left bare in the path would begin the fragment too early, hence %23. Topic 0 gets no
    // fragment.
    const struct {
        const char* file;
        int topic;
        const char* address;
    } cases[] = {
        {"/opt/tickora/share/tickorax.html", 204, "file:///opt/tickora/share/tickorax.html#topic-204"},
        {"/home/anna/Börse 2024/tickorax.html", 2, "file:///home/anna/B%C3%B6rse%202024/tickorax.html#topic-002"},
        {"/a/#b?c%d/tickorax.html", 0, "file:///a/%23b%3Fc%25d/tickorax.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::helpAddress(c.file, c.topic), c.address);
}

} // namespace
