// Installations run by script on the headless host: disks are directories mapped as A:, the home directory
// of the test is C:, and the desktop menu goes to directories of the test.

#include "platform/clock.h"
#include "platform/headless/run_script.h"
#include "program_directory.h"
#include "setup/installer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The outcome of one scripted run. The search matches whole lines, since it looks for the text
// between two line breaks; install() puts a break in front so that the first line can match too.
struct Transcript {
    int status = 0;
    std::string text;
    bool has(std::string_view line) const { return text.find("\n" + std::string(line) + "\n") != std::string::npos; }
};

// Gives each test its own disk, home and menu directories and a fresh shipped slot block. A test
// fills the disk with file(), changes slots with configure(), then calls install() and inspects
// the transcript and the files. Calls to install() within one test share the directories and the
// slots, which the tests for repeated installations rely on.
class InstallerTest : public ::testing::Test {
protected:
    // Must stay the first member: the paths below are initialised from it in order of declaration.
    testing_support::ProgramDirectory tree;
    const fs::path disk1 = tree.path() / "disk1";
    const fs::path home = tree.path() / "home";
    const fs::path data = tree.path() / "data";
    const fs::path config = tree.path() / "config";
    setup::SlotBlock slotBlock = setup::shippedSlotBlock();

    // The environment has to be in place before install() creates an installer, because the drives
    // and the menu directories are passed through it.
    void SetUp() override {
        fs::create_directories(disk1);
        fs::create_directories(home);
        file(disk1 / "SETUP.EXE", "the installer itself");
        ::setenv("TICKORA_DRIVES", ("A=" + disk1.string() + ";C=" + home.string()).c_str(), 1);
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    }

    // The variables belong to the whole process and would otherwise point the next user at
    // directories of a finished test.
    void TearDown() override {
        ::unsetenv("TICKORA_DRIVES");
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_CONFIG_HOME");
    }

    // Missing parent directories are created, and an existing file is replaced. The stream is a
    // temporary, so the bytes are written and the file is closed before the permissions change.
    static void file(const fs::path& path, std::string_view bytes, bool program = false) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        if (program)
            fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
    }

    // A file that cannot be opened reads as an empty string, so comparing with a text that is not
    // empty also proves that the file exists.
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // ASSERT leaves only this helper, not the calling test, which goes on after a refused value.
    void configure(char slot, std::string_view value) { ASSERT_EQ(setup::writeSlotValue(slotBlock, slot, value), ""); }

    // Each call builds a new installer, so what one run passes to the next lies in the directories
    // and the slots. Test mode allows a start from a hard disk, which the refusal test turns off.
    Transcript install(std::string_view script, bool testMode = true) {
        setup::Installer installer({disk1 / "SETUP.EXE", testMode, slotBlock});
        std::ostringstream out;
        platform::FixedClock clock({17, 12, 2026});
        Transcript result;
        result.status = platform::runScriptText(script, out, installer, {&clock});
        result.text = "\n" + out.str();
        return result;
    }

    std::vector<fs::path> desktopEntries() const {
        std::vector<fs::path> files;
        if (fs::exists(data / "applications"))
            for (const auto& entry : fs::directory_iterator(data / "applications"))
                files.push_back(entry.path());
        // The order of a directory iterator is unspecified; sorting makes the result the same on
        // each run.
        std::sort(files.begin(), files.end());
        return files;
    }
};

// The dump line of the status text after a complete installation, with the shipped closing text.
// It appears only if the script dumps control 101 before the last click, as kAcknowledge does.
const std::string kFinished = "control 101 static enabled visible \"Die Installation von TICKORA V2.0 ist beendet.\"";
// Looks at the closing text, then acknowledges it.
const std::string kAcknowledge = "dump 101\nclick 1\n";
const std::string kAborted = "box warning \"TICKORA V2.0-Setup ...\" \"Installation nicht vollständig.\" -> ok";

// Disk 1 is copied, then a disk labelled DISK3 is offered in place of DISK2 and refused, and the
// right one completes the run. The .label files stand for the volume labels that the pattern
// DISK&n asks for.
TEST_F(InstallerTest, TwoDisksWithAWrongDiskInBetween) {
    configure('1', "02");
    configure('2', "s");
    configure('B', "DISK&n");
    file(disk1 / ".label", "DISK1");
    file(disk1 / "README.TXT", "Lies mich");
    file(disk1 / "SUB/DATEN.DAT", std::string(70000, 'd')); // three blocks
    const fs::path wrong = tree.path() / "wrong";
    file(wrong / ".label", "DISK3");
    const fs::path disk2 = tree.path() / "disk2";
    file(disk2 / ".label", "DISK2");
    file(disk2 / "tickorax", "#!/bin/sh\n", true);
    // Access and modification time, in seconds since 1970. They are set after the file is written,
    // since writing would change them again.
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ::utimensat(AT_FDCWD, (disk2 / "tickorax").c_str(), old, 0);

    // The backslashes are halved twice, by C++ and by the script, so four here type one. The first
    // dump and the paint catch the prompt and the bar between the disks; the second dump catches
    // the complaint about the wrong disk.
    const auto run = install("type 103 C:\\\\INST\nclick 1\ndump 101\npaint\n"
                             "insert A " +
                             wrong.string() +
                             "\nclick 1\ndump 101\n"
                             "insert A " +
                             disk2.string() + "\nclick 1\n" + kAcknowledge);
    EXPECT_EQ(run.status, 0) << run.text;
    EXPECT_TRUE(run.has("control 101 static enabled visible \"Bitte legen Sie die Diskette Nummer 2 ein ...\""))
        << run.text;
    EXPECT_TRUE(
        run.has("control 101 static enabled visible \"Sie haben eine falsche Diskette eingelegt. Bitte legen Sie "
                "die Diskette Nummer 2 ein ...\""));
    EXPECT_TRUE(run.has(kFinished));
    // Each disk counts as 1,400,000 bytes when a hard disk stands in for the drive: disk 1 is half.
    EXPECT_NE(run.text.find("\"50%\""), std::string::npos);
    EXPECT_EQ(read(home / "INST/README.TXT"), "Lies mich");
    EXPECT_EQ(read(home / "INST/SUB/DATEN.DAT"), std::string(70000, 'd'));
    EXPECT_EQ(read(home / "INST/tickorax"), "#!/bin/sh\n");
    // The installer itself and the label file are not part of the product and stay behind.
    EXPECT_FALSE(fs::exists(home / "INST/SETUP.EXE"));
    EXPECT_FALSE(fs::exists(home / "INST/.label"));
    struct stat copied {};
    ASSERT_EQ(::stat((home / "INST/tickorax").c_str(), &copied), 0);
    EXPECT_EQ(copied.st_mtim.tv_sec, 1000000000); // the source's time
    EXPECT_TRUE(copied.st_mode & S_IXUSR);        // and permissions
}

// With f, files from every depth land directly in the target; with s, their subdirectories are
// rebuilt.
TEST_F(InstallerTest, FlatCopyOrTheDisksStructure) {
    file(disk1 / "SUB/DATEN.DAT", "d");
    file(disk1 / "LEER/TIEF/X.DAT", "x"); // a directory holding only a directory
    struct Case {
        const char* mode;
        const char* data;
        const char* deep;
    } cases[] = {{"f", "FLACH/DATEN.DAT", "FLACH/X.DAT"}, {"s", "BAUM/SUB/DATEN.DAT", "BAUM/LEER/TIEF/X.DAT"}};
    for (const auto& c : cases) {
        configure('2', c.mode);
        // Each mode gets a target of its own, so files of the first run cannot satisfy the checks
        // of the second.
        const std::string directory = c.mode[0] == 'f' ? "FLACH" : "BAUM";
        const auto run = install("type 103 C:\\\\" + directory + "\nclick 1\n" + kAcknowledge);
        EXPECT_TRUE(run.has(kFinished)) << run.text;
        EXPECT_EQ(read(home / c.data), "d") << c.mode;
        EXPECT_EQ(read(home / c.deep), "x") << c.mode;
    }
}

// The listed TICKORAX becomes TICKORAX.EXE and is matched by the file tickorax. FEHLT is on no
// disk, which brings a warning but does not stop the installation.
TEST_F(InstallerTest, TheGroupBecomesDesktopEntriesAddedOnce) {
    configure('7', "TICKORAX(Tickora);FEHLT");
    file(disk1 / "tickorax", "#!/bin/sh\n", true);
    const std::string notOnDisks = "box warning \"Fehler\" \"Das Programm FEHLT.EXE kann nicht eingerichtet werden, "
                                   "weil es nicht auf den Installations-Disketten ist.\" -> ok";

    auto run = install("type 103 C:\\\\MEIN PROGRAMM\nclick 1\n" + kAcknowledge);
    EXPECT_TRUE(run.has(notOnDisks)) << run.text;
    EXPECT_TRUE(run.has(kFinished));
    // The path contains a blank, so Exec has it in quotation marks; the later ANDERS installation
    // is expected without them.
    const std::string installed = (home / "MEIN PROGRAMM/tickorax").string();
    EXPECT_EQ(read(data / "applications/tickora-1.desktop"),
              "[Desktop Entry]\nType=Application\nName=Tickora\nExec=\"" + installed +
                  "\"\nPath=" + (home / "MEIN PROGRAMM").string() + "\nTerminal=false\n");
    EXPECT_EQ(read(data / "desktop-directories/tickora.directory"), "[Desktop Entry]\nType=Directory\nName=TICKORA\n");
    const std::string menu = read(config / "menus/applications-merged/tickora.menu");
    EXPECT_NE(menu.find("<Directory>tickora.directory</Directory>"), std::string::npos) << menu;
    EXPECT_NE(menu.find("<Filename>tickora-1.desktop</Filename>"), std::string::npos) << menu;

    // The same installation again: the group has the item already.
    run = install("type 103 C:\\\\MEIN PROGRAMM\nclick 1\n" + kAcknowledge);
    EXPECT_TRUE(run.has(kFinished)) << run.text;
    // Without the check for an existing item, the second run would have added tickora-2.desktop.
    EXPECT_EQ(desktopEntries().size(), 1u);

    // Installed elsewhere, the program gets an item of its own after the first.
    run = install("type 103 C:\\\\ANDERS\nclick 1\n" + kAcknowledge);
    ASSERT_EQ(desktopEntries().size(), 2u);
    EXPECT_NE(read(data / "applications/tickora-2.desktop").find("Exec=" + (home / "ANDERS/tickorax").string() + "\n"),
              std::string::npos);
    EXPECT_NE(read(config / "menus/applications-merged/tickora.menu").find("tickora-2.desktop"), std::string::npos);
}

// After each refusal the dialog stays open, and the next type line replaces the input. The third
// attempt passes with the backslash inserted, as the dump shows.
TEST_F(InstallerTest, DirectoryChecksLetTheUserCorrectTheInput) {
    file(disk1 / "README.TXT", "r");
    const auto run = install("type 103 TICKORAX\nclick 1\ntype 103 A:\\\\TICKORAX\nclick 1\n"
                             "type 103 C:TICKORAX\nclick 1\ndump 103\nclick 1\n");
    EXPECT_TRUE(run.has("box warning \"Fehler\" \"Laufwerk-Angabe fehlt oder zu lang\" -> ok")) << run.text;
    EXPECT_TRUE(run.has("box warning \"Fehler\" \"Laufwerk-Angabe falsch\" -> ok"));
    // While copying, the directory is read-only with normal text, not disabled.
    EXPECT_TRUE(run.has("control 103 edit enabled visible \"C:\\\\TICKORAX\""));
    EXPECT_EQ(read(home / "TICKORAX/README.TXT"), "r");
}

TEST_F(InstallerTest, RefusalsAndAborts) {
    file(disk1 / "README.TXT", "r");
    struct Case {
        const char* name;
        bool testMode;
        std::string script;
        // Lines that must each occur in the transcript, in no particular order.
        std::vector<std::string> lines;
    } cases[] = {
        {"from a hard disk without t",
         false,
         "",
         {"box warning \"Fehler\" \"SETUP.EXE muß von einem Disketten-Laufwerk gestartet werden.\" -> ok"}},
        {"Abbrechen while the directory is entered", true, "click 2\n", {kAborted, "end SETUP 0"}},
    };
    for (const auto& c : cases) {
        const auto run = install(c.script, c.testMode);
        for (const auto& line : c.lines)
            EXPECT_TRUE(run.has(line)) << c.name << run.text;
    }
    // Neither run got as far as creating the proposed directory.
    EXPECT_FALSE(fs::exists(home / "TICKORAX"));

    // Leaves SETUP.EXE alone on the disk. As the installer does not count as a file to install,
    // the disk is reported as empty.
    fs::remove(disk1 / "README.TXT");
    const auto empty = install("click 1\n");
    EXPECT_TRUE(empty.has("box warning \"Fehler\" \"Die Installations-Diskette ist leer.\" -> ok")) << empty.text;
    EXPECT_TRUE(empty.has(kAborted));
}

// The program receives its parameters first and the install directory last. The script prints a
// bar after each argument, so the expected text also shows that "MEIN DIR" arrives as one argument
// despite its blank.
TEST_F(InstallerTest, TheFollowUpProgramGetsItsParametersAndTheDirectoryAndIsWaitedFor) {
    configure('C', "nachher.sh LIESMICH.TXT");
    // Slow enough that a run that did not wait would end before the file is there.
    file(disk1 / "nachher.sh", "#!/bin/sh\nsleep 0.3\nprintf '%s|' \"$@\" > \"$2/aufruf\"\n", true);
    file(disk1 / "tickorax", "#!/bin/sh\n", true);
    const auto run = install("type 103 C:\\\\MEIN DIR\nclick 1\n" + kAcknowledge);
    EXPECT_TRUE(run.has(kFinished)) << run.text;
    EXPECT_EQ(read(home / "MEIN DIR/aufruf"), "LIESMICH.TXT|" + (home / "MEIN DIR").string() + "|");

    // Unlike a missing program of the group, a missing follow-up program ends the installation as
    // incomplete, so the script has no closing text to acknowledge.
    configure('C', "FEHLT.EXE");
    const auto missing = install("type 103 C:\\\\ZWEI\nclick 1\n");
    EXPECT_TRUE(missing.has("box warning \"Fehler\" \"Das Programm FEHLT.EXE kann nicht gestartet werden, weil es "
                            "nicht auf den Installations-Disketten ist.\" -> ok"))
        << missing.text;
    EXPECT_TRUE(missing.has(kAborted));
}

// The pre-program is started with the root of C: and the source disk, as the start line shows. It
// creates ###SETUP.### under the first, and the installer then copies from there instead of from
// the disk, so PAKET.DAT arrives and VORHER.SH does not.
TEST_F(InstallerTest, APreProgramMayFillTheTemporarySourceDirectory) {
    configure('D', "VORHER.SH");
    configure('1', "03"); // installing from the temporary directory needs no further disk
    file(disk1 / "VORHER.SH", "#!/bin/sh\nmkdir \"$1/###SETUP.###\"\necho entpackt > \"$1/###SETUP.###/PAKET.DAT\"\n",
         true);
    const auto run = install("type 103 C:\\\\INST\nclick 1\n" + kAcknowledge);
    EXPECT_TRUE(run.has("start \"" + (disk1 / "VORHER.SH").string() + "\" \"" + home.string() + "\" \"" +
                        disk1.string() + "\""))
        << run.text;
    EXPECT_TRUE(run.has(kFinished));
    EXPECT_EQ(read(home / "INST/PAKET.DAT"), "entpackt\n");
    EXPECT_FALSE(fs::exists(home / "INST/VORHER.SH"));
    EXPECT_FALSE(fs::exists(home / "###SETUP.###")); // removed at the end
}

} // namespace
