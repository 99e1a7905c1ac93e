#include "program_directory.h"
#include "setup/configuration.h"
#include "setup/slot_block.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using namespace setup;

std::vector<unsigned char> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(SlotBlock, ShippedLayout) {
    const SlotBlock block = shippedSlotBlock();
    // Slot 2 (copy mode, 1 character) comes first, then slot 1 (disk count, 2 characters).
    const std::vector<unsigned char> start{5, 0xE1, 0xE2, 0xE3, '2', 'f', 6, 0xE1, 0xE2, 0xE3, '1', '0', '1'};
    EXPECT_TRUE(std::equal(start.begin(), start.end(), block.begin()));
    EXPECT_EQ(block.size(), 13u * 5 + 1 + 2 + 50 + 100 + 100 + 50 + 150 + 50 + 100 + 100 + 11 + 50 + 50);
    const auto values = readSlotBlock(block);
    ASSERT_TRUE(values);
    EXPECT_EQ((*values)[*slotIndex('3')], std::string("TICKORA V2.0-Setup ...") + std::string(28, ' '));
    EXPECT_EQ(*values, shippedSlotValues());
}

TEST(SlotBlock, ValuesFillTheirSlotAndNoMore) {
    SlotBlock block = shippedSlotBlock();
    EXPECT_EQ(writeSlotValue(block, 'b', "TICKORA&n"), "");
    EXPECT_EQ(writeSlotValue(block, '6', std::string(50, 'G')), "");
    const SlotBlock before = block;
    EXPECT_NE(writeSlotValue(block, '6', std::string(51, 'G')), "");
    EXPECT_NE(writeSlotValue(block, 'E', "x"), "");
    EXPECT_EQ(block, before);
    const SetupConfig config = readConfiguration(*readSlotBlock(block));
    EXPECT_EQ(config.labelPattern, "TICKORA&n");
    EXPECT_EQ(config.groupName, std::string(50, 'G'));
    EXPECT_TRUE(isSlotBlock(block)); // lengths, markers and slot characters untouched
}

TEST(SlotBlock, FoundOnceInAProgramFile) {
    const SlotBlock block = shippedSlotBlock();
    const std::string image(block.begin(), block.end());
    EXPECT_EQ(findSlotBlock(bytesOf("\x05\xE1\xE2\xE3"
                                    "2 code " +
                                    image + " data")),
              11u);
    EXPECT_EQ(findSlotBlock(bytesOf(image + image)), std::nullopt); // which one would a tool change?
    EXPECT_EQ(findSlotBlock(bytesOf(image.substr(0, image.size() - 1))), std::nullopt);
}

std::vector<unsigned char> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string shellWord(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// The tool writes a copy of the real installer that reads its new values when it runs.
TEST(SetupConfigTool, WritesAConfiguredCopyTheInstallerReads) {
    testing_support::ProgramDirectory dir;
    const auto copy = dir.file("SETUP");
    const std::string tool = std::string(TICKORA_SETUP_CONFIG_BINARY) + " " + TICKORA_SETUP_BINARY + " " +
                             shellWord(copy) + " '3=Börsenprogramm einrichten' 1=2 2=s 'C=LIESMICH.EXE A:LIES.TXT'";
    ASSERT_EQ(std::system(tool.c_str()), 0);

    const auto original = readFile(TICKORA_SETUP_BINARY);
    const auto configured = readFile(copy);
    ASSERT_EQ(configured.size(), original.size());
    const auto offset = findSlotBlock(configured);
    ASSERT_TRUE(offset);
    const SetupConfig config =
        readConfiguration(*readSlotBlock(std::span(configured).subspan(*offset, kSlotBlockSize)));
    EXPECT_EQ(config.title, "Börsenprogramm einrichten");
    EXPECT_EQ(config.diskCount, 2);
    EXPECT_FALSE(config.flatCopy);
    EXPECT_EQ(config.followUpParameters, "A:LIES.TXT");
    EXPECT_EQ(config.closingText, "Die Installation von TICKORA V2.0 ist beendet.");
    // Only value bytes differ.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < original.size(); ++i)
        differing += original[i] != configured[i];
    EXPECT_GT(differing, 0u);
    EXPECT_EQ(findSlotBlock(original), offset);
    const auto blockEnd = static_cast<long>(*offset + kSlotBlockSize);
    EXPECT_TRUE(std::equal(original.begin(), original.begin() + static_cast<long>(*offset), configured.begin()));
    EXPECT_TRUE(std::equal(original.begin() + blockEnd, original.end(), configured.begin() + blockEnd));
    struct stat mode {};
    ASSERT_EQ(::stat(copy.c_str(), &mode), 0);
    EXPECT_TRUE(mode.st_mode & S_IXUSR);

    dir.write("script", "dump 101\nclick 2\n");
    const std::string run = "TICKORA_DRIVES=" + shellWord("A=" + dir.path().string()) + " " + shellWord(copy) +
                            " t --script " + shellWord(dir.file("script")) + " > " + shellWord(dir.file("transcript"));
    ASSERT_EQ(std::system(run.c_str()), 0);
    EXPECT_EQ(dir.read("transcript"),
              "open SETUP \"Börsenprogramm einrichten\"\n"
              "control 101 static enabled visible \"Bitte geben Sie das Installations-Directory ein.\"\n"
              "box warning \"Börsenprogramm einrichten\" \"Installation nicht vollständig.\" -> ok\n"
              "end SETUP 0\n");
}

TEST(SetupConfigTool, RefusesAValueLongerThanItsSlot) {
    testing_support::ProgramDirectory dir;
    const auto copy = dir.file("SETUP");
    const std::string tool = std::string(TICKORA_SETUP_CONFIG_BINARY) + " " + TICKORA_SETUP_BINARY + " " +
                             shellWord(copy) + " 1=123 2>/dev/null";
    EXPECT_NE(std::system(tool.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(copy));
}

// A copy that cannot be written whole (here: a file size limit) leaves the target as it was, even when the
// tool is asked to configure the installer in place.
TEST(SetupConfigTool, AFailedWriteKeepsTheTarget) {
    testing_support::ProgramDirectory dir;
    const auto copy = dir.file("SETUP");
    std::filesystem::copy_file(TICKORA_SETUP_BINARY, copy);
    const auto before = readFile(copy);
    const std::string tool = "sh -c \"trap '' XFSZ; ulimit -f 1; " + std::string(TICKORA_SETUP_CONFIG_BINARY) + " " +
                             shellWord(copy) + " " + shellWord(copy) + " 3=Neu\" 2>/dev/null";
    EXPECT_NE(std::system(tool.c_str()), 0);
    EXPECT_EQ(readFile(copy), before);
    EXPECT_FALSE(std::filesystem::exists(dir.file("SETUP.new")));
}

} // namespace
