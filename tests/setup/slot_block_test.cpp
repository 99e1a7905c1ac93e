/*
 * Checks the block of configuration slots inside the installer at two levels. The first cases work
 * in memory: they take the shipped block, change values, read them back through readSlotBlock and
 * readConfiguration, and search for the block in made-up program images. The later ones run the
 * configuration tool through the shell against the built installer or a copy of it in a temporary
 * directory, then judge exit status, error text, the bytes written and the files left behind. One
 * case also runs the configured copy with a script, so that a value is followed from the command
 * line to the window title.
 */
#include "ordinary_user.h"
#include "program_directory.h"
#include "setup/configuration.h"
#include "setup/slot_block.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using namespace setup;

// Converts each char to unsigned char, so that a marker such as '\xE1' arrives as 0xE1 even where
// plain char is signed.
std::vector<unsigned char> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(SlotBlock, ShippedLayout) {
    const SlotBlock block = shippedSlotBlock();
    // Slot 2 (copy mode, 1 character) comes first, then slot 1 (disk count, 2 characters).
    const std::vector<unsigned char> start{5, 0xE1, 0xE2, 0xE3, '2', 'f', 6, 0xE1, 0xE2, 0xE3, '1', '0', '1'};
    // Compares just the 13 bytes of `start`: 6 for slot 2 and 7 for slot 1. A slot's first byte
    // counts what follows it, that is three markers, the slot character and the value: 3 + 1 + 1 =
    // 5 and 3 + 1 + 2 = 6.
    EXPECT_TRUE(std::equal(start.begin(), start.end(), block.begin()));
    // Thirteen slots with 5 bytes each ahead of the value (length, three markers, slot character)
    // make 65; the value widths add 814, so the block has 879 bytes.
    EXPECT_EQ(block.size(), 13u * 5 + 1 + 2 + 50 + 100 + 100 + 50 + 150 + 50 + 100 + 100 + 11 + 50 + 50);
    const auto values = readSlotBlock(block);
    ASSERT_TRUE(values);
    // Reading the raw values keeps the padding: the title has 22 characters and 28 blanks fill the
    // slot to its width of 50.
    EXPECT_EQ((*values)[*slotIndex('3')], std::string("TICKORA V2.0-Setup ...") + std::string(28, ' '));
    EXPECT_EQ(*values, shippedSlotValues());
}

// writeSlotValue returns an empty string on success and a message on refusal. A value may fill its
// slot exactly; one character more is refused.
TEST(SlotBlock, ValuesFillTheirSlotAndNoMore) {
    SlotBlock block = shippedSlotBlock();
    EXPECT_EQ(writeSlotValue(block, 'b', "TICKORA&n"), "");
    EXPECT_EQ(writeSlotValue(block, '6', std::string(50, 'G')), "");
    // Taken after the two accepted writes, so that the comparison below shows that the refused
    // ones changed nothing, not even part of a slot.
    const SlotBlock before = block;
    EXPECT_NE(writeSlotValue(block, '6', std::string(51, 'G')), "");
    // There is no slot E; an unknown slot is refused in the same way as an overlong value.
    EXPECT_NE(writeSlotValue(block, 'E', "x"), "");
    EXPECT_EQ(block, before);
    // readConfiguration drops the padding: the short pattern for slot b comes back without
    // trailing blanks, while the group name keeps all 50 characters.
    const SetupConfig config = readConfiguration(*readSlotBlock(block));
    EXPECT_EQ(config.labelPattern, "TICKORA&n");
    EXPECT_EQ(config.groupName, std::string(50, 'G'));
    EXPECT_TRUE(isSlotBlock(block)); // lengths, markers and slot characters untouched
}

TEST(SlotBlock, FoundOnceInAProgramFile) {
    const SlotBlock block = shippedSlotBlock();
    const std::string image(block.begin(), block.end());
    // The image is preceded by a decoy that begins like slot 2 but is no block, so the search has
    // to go on past it. The decoy has 4 + 7 = 11 bytes, hence offset 11. The literal is split
    // because "\xE3" followed directly by "2" would be read as one longer hex escape.
    EXPECT_EQ(findSlotBlock(bytesOf("\x05\xE1\xE2\xE3"
                                    "2 code " +
                                    image + " data")),
              11u);
    EXPECT_EQ(findSlotBlock(bytesOf(image + image)), std::nullopt); // which one would a tool change?
    // With its last byte missing the final slot is incomplete, and a block that is not whole does
    // not count as found.
    EXPECT_EQ(findSlotBlock(bytesOf(image.substr(0, image.size() - 1))), std::nullopt);
}

// Reads the raw bytes through stream buffer iterators, which skip no white space. A file that
// cannot be opened gives an empty vector, not an error.
std::vector<unsigned char> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Single quotes keep the shell from splitting or expanding the path. The path itself must not
// contain a single quote, which would end the word early.
std::string shellWord(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// The tool writes a copy of the real installer that reads its new values when it runs.
TEST(SetupConfigTool, WritesAConfiguredCopyTheInstallerReads) {
    testing_support::ProgramDirectory dir;
    const auto copy = dir.file("SETUP");
    // Sets four slots in one run. The values with blanks are quoted so that each stays a single
    // SLOT=VALUE argument; slots not named here keep their shipped values, which the check of the
    // closing text below relies on.
    const std::string tool = std::string(TICKORA_SETUP_CONFIG_BINARY) + " " + TICKORA_SETUP_BINARY + " " +
                             shellWord(copy) + " '3=Börsenprogramm einrichten' 1=2 2=s 'C=LIESMICH.EXE A:LIES.TXT'";
    ASSERT_EQ(std::system(tool.c_str()), 0);

    const auto original = readFile(TICKORA_SETUP_BINARY);
    const auto configured = readFile(copy);
    // The values are changed in place, so the length must not change. The byte loop below also
    // needs equal sizes to index both vectors.
    ASSERT_EQ(configured.size(), original.size());
    const auto offset = findSlotBlock(configured);
    ASSERT_TRUE(offset);
    const SetupConfig config =
        readConfiguration(*readSlotBlock(std::span(configured).subspan(*offset, kSlotBlockSize)));
    // The title comes back as the same text, umlaut included, although a slot holds Windows-1252
    // and the argument was UTF-8.
    EXPECT_EQ(config.title, "Börsenprogramm einrichten");
    EXPECT_EQ(config.diskCount, 2);
    // The shipped copy mode is 'f'; the argument 2=s switched it.
    EXPECT_FALSE(config.flatCopy);
    // Slot C holds a program and its parameters in one value; the part behind the blank ends up
    // here.
    EXPECT_EQ(config.followUpParameters, "A:LIES.TXT");
    EXPECT_EQ(config.closingText, "Die Installation von TICKORA V2.0 ist beendet.");
    // Only value bytes differ.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < original.size(); ++i)
        differing += original[i] != configured[i];
    // Guards against a copy that was merely duplicated: the comparisons outside the block would
    // pass for that too.
    EXPECT_GT(differing, 0u);
    EXPECT_EQ(findSlotBlock(original), offset);
    // Iterator arithmetic takes a signed distance, hence the casts. Together the two comparisons
    // below cover every byte before and after the block.
    const auto blockEnd = static_cast<long>(*offset + kSlotBlockSize);
    EXPECT_TRUE(std::equal(original.begin(), original.begin() + static_cast<long>(*offset), configured.begin()));
    EXPECT_TRUE(std::equal(original.begin() + blockEnd, original.end(), configured.begin() + blockEnd));
    // The keyword struct is needed because stat is also the name of the function called on the
    // next line.
    struct stat mode {};
    ASSERT_EQ(::stat(copy.c_str(), &mode), 0);
    // The copy must stay executable for its owner; it is started a few lines further down.
    EXPECT_TRUE(mode.st_mode & S_IXUSR);

    dir.write("script", "dump 101\nclick 2\n");
    // The assignment in front of the command puts TICKORA_DRIVES into the environment of this one
    // run, giving A as the test directory. The transcript is redirected to a file there and
    // compared as a whole.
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
    // std::system returns a wait status, not the plain exit code; here it is enough that it
    // differs from 0.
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
    // Ignoring XFSZ is inherited by the tool, so a write beyond the limit fails with an error it
    // can handle instead of killing it. The quoted paths stand inside the double quotes of sh -c,
    // where the inner shell gets to read their single quotes. Source and target are the same path.
    const std::string tool = "sh -c \"trap '' XFSZ; ulimit -f 1; " + std::string(TICKORA_SETUP_CONFIG_BINARY) + " " +
                             shellWord(copy) + " " + shellWord(copy) + " 3=Neu\" 2>/dev/null";
    EXPECT_NE(std::system(tool.c_str()), 0);
    EXPECT_EQ(readFile(copy), before);
    EXPECT_FALSE(std::filesystem::exists(dir.file("SETUP.new")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1); // no scratch file left
}

struct ToolRun {
    int status = -1;
    std::string errors;
};

// Runs the tool once; `prefix` goes in front of the command, for example to change the user. Error
// output is collected in the file "errors" inside `dir`, which therefore shows up in listings of
// that directory. Input comes from /dev/null, so the tool cannot wait for the terminal.
ToolRun runTool(const testing_support::ProgramDirectory& dir, const std::string& arguments,
                const std::string& prefix = "") {
    const std::string command =
        prefix + TICKORA_SETUP_CONFIG_BINARY + " " + arguments + " 2>" + shellWord(dir.file("errors")) + " </dev/null";
    const int raw = std::system(command.c_str());
    // Turns the wait status into one number in the manner of a shell: the exit code after a normal
    // end, 128 plus the signal number otherwise. A tool that crashes can thus not pass for one
    // that refuses with status 1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), dir.read("errors")};
}

// Inputs and values the tool cannot use: status 1, one German line on what is wrong, and OUT not written.
struct RefusedRun {
    const char* name;
    const char* in;      // "@NAME": that file of the test directory
    const char* values;  // the SLOT=VALUE arguments, as the shell reads them
    const char* message; // "@" stands for IN as given
};

// Some entries sit right at a limit: GROSS is one byte above 256 * 1024 * 1024 = 268435456. Of the
// two currency signs Windows-1252 has the euro but not the rouble, so the latter causes the
// refusal. In the malformed case the shell's printf makes the single byte 0xFF, which the message
// must give back unchanged.
const RefusedRun kRefusedRuns[] = {
    {"a directory", "@DIR", "3=Neu", "@ kann nicht gelesen werden: an ihrer Stelle steht ein Verzeichnis."},
    {"an endless device", "/dev/zero", "3=Neu", "@ kann nicht gelesen werden: sie ist keine gewöhnliche Datei."},
    {"a missing file", "@FEHLT", "3=Neu", "@ kann nicht gelesen werden: die Datei fehlt."},
    {"larger than an installer", "@GROSS", "3=Neu",
     "@ ist mit 268435457 Bytes zu groß für ein Installationsprogramm (höchstens 268435456 Bytes)."},
    {"no slot block", "@LEER", "3=Neu", "@ enthält keinen eindeutigen Block von Konfigurationsslots."},
    {"beyond Windows-1252", "@SETUP.EXE", "'3=Kurs in ₽ und €'",
     "Der Wert von Slot 3 (\"Kurs in ₽ und €\") enthält ein Zeichen, das Windows-1252 nicht darstellen kann."},
    {"malformed UTF-8", "@SETUP.EXE", "\"3=a$(printf '\\377')\"",
     "Der Wert von Slot 3 (\"a\xff\") enthält ein Zeichen, das Windows-1252 nicht darstellen kann."},
    {"an unknown slot", "@SETUP.EXE", "E=x", "Einen Slot E gibt es nicht."},
    {"a value too long", "@SETUP.EXE", "1=123", "Der Wert von Slot 1 hat 3 Zeichen; der Slot fasst 2."},
    {"no assignment", "@SETUP.EXE", "Titel", "Erwartet wird SLOT=WERT, nicht \"Titel\"."},
};

// Puts `in` in place of the first "@"; a message without one is returned as it is. The check is
// needed because replace throws for a position of npos.
std::string replaceAt(std::string text, const std::string& in) {
    if (const auto at = text.find('@'); at != std::string::npos)
        text.replace(at, 1, in);
    return text;
}

TEST(SetupConfigTool, RefusesWhatItCannotUse) {
    for (const RefusedRun& run : kRefusedRuns) {
        SCOPED_TRACE(run.name);
        // Every run gets a directory of its own, so an OUT written by one case cannot disturb the
        // check of the next.
        testing_support::ProgramDirectory dir;
        std::filesystem::create_directory(dir.file("DIR"));
        std::filesystem::copy_file(TICKORA_SETUP_BINARY, dir.file("SETUP.EXE"));
        dir.write("LEER", "kein Installationsprogramm");
        // resize_file needs an existing file, so GROSS is created empty first.
        dir.write("GROSS", "");
        std::filesystem::resize_file(dir.file("GROSS"), 256L * 1024 * 1024 + 1); // sparse: no disk space
        // "@DIR" becomes the path of DIR in the test directory; "/dev/zero" has no "@" and is
        // passed on as it stands.
        const std::string in = run.in[0] == '@' ? dir.file(run.in + 1).string() : run.in;
        // The values are not passed through shellWord, since the table entries bring their own
        // shell quoting.
        const ToolRun result = runTool(dir, shellWord(in) + " " + shellWord(dir.file("OUT")) + " " + run.values);
        EXPECT_EQ(result.status, 1);
        // Comparing the whole error output also proves that there is exactly one line and nothing
        // after it.
        EXPECT_EQ(result.errors, "setup-config: " + replaceAt(run.message, in) + "\n");
        EXPECT_FALSE(dir.exists("OUT"));
    }
}

// The scratch file is one of the tool's own: a file or link that happens to bear the name OUT.new is not
// touched, and nothing is left beside OUT.
TEST(SetupConfigTool, LeavesOtherFilesBesideTheTargetAlone) {
    testing_support::ProgramDirectory dir;
    dir.write("victim", "unverändert");
    dir.write("SETUP.new", "eigene Datei");
    // A tool that opened OTHER.new for writing would follow the link and overwrite "victim".
    std::filesystem::create_symlink(dir.file("victim"), dir.file("OTHER.new"));
    // SETUP meets an ordinary file under the name with .new, OTHER meets a link.
    for (const char* out : {"SETUP", "OTHER"}) {
        SCOPED_TRACE(out);
        const ToolRun result =
            runTool(dir, std::string(TICKORA_SETUP_BINARY) + " " + shellWord(dir.file(out)) + " 3=Neu");
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(readFile(dir.file(out)).size(), readFile(TICKORA_SETUP_BINARY).size());
    }
    EXPECT_EQ(dir.read("victim"), "unverändert");
    EXPECT_EQ(dir.read("SETUP.new"), "eigene Datei");
    // is_symlink looks at the link itself and does not follow it, so a link replaced by a file
    // would be noticed.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("OTHER.new")));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order. Sorting goes by byte value, which puts
    // capitals before small letters; "errors" comes from runTool.
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"OTHER", "OTHER.new", "SETUP", "SETUP.new", "errors", "victim"}));
}

// An installer the user may not read is named with the cause; it is never copied half.
TEST(SetupConfigTool, NamesAnUnreadableInstaller) {
    // Permission bits do not stop root from reading, so under root the tool has to run as another
    // user; where that is impossible the case is skipped.
    if (!testing_support::canRunAsOrdinaryUser())
        GTEST_SKIP() << "runs as root and cannot run the tool as an ordinary user";
    testing_support::ProgramDirectory dir;
    std::filesystem::copy_file(TICKORA_SETUP_BINARY, dir.file("SETUP.EXE"));
    testing_support::makeUnreadableIn(dir.path(), dir.file("SETUP.EXE"));
    const ToolRun result = runTool(dir, shellWord(dir.file("SETUP.EXE")) + " " + shellWord(dir.file("OUT")) + " 3=Neu",
                                   testing_support::asOrdinaryUser());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors,
              "setup-config: " + dir.file("SETUP.EXE").string() + " kann nicht gelesen werden: keine Berechtigung.\n");
    EXPECT_FALSE(dir.exists("OUT"));
}

} // namespace
