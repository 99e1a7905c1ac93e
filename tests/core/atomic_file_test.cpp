/*
 * Checks how a data directory turns a file name into a path, and how a file's content is replaced
 * through a scratch file. The tests lay files in a temporary directory, call the core functions on
 * it and compare what is then on disk. When a replacement fails, the old target must still be
 * there and no scratch file may remain.
 */
#include "core/atomic_file.h"
#include "temp_dir.h"

#include <sys/resource.h>

#include <csignal>
#include <string>

namespace {

using core::FileStatus;

class DataDirTest : public TempDirTest {};

TEST_F(DataDirTest, FindsFilesRegardlessOfCase) {
    writeBytes("AKTDEF.000", "x");
    EXPECT_EQ(dir().find("aktdef.000"), path("AKTDEF.000"));
    EXPECT_EQ(dir().find("AktDef.000"), path("AKTDEF.000"));
}

TEST_F(DataDirTest, PrefersTheExactSpellingAndFormsNewNamesAsGiven) {
    // Two names differing only in case need a case-sensitive file system.
    writeBytes("ALPHAFFF.AKT", "x");
    writeBytes("alphafff.akt", "y");
    EXPECT_EQ(dir().find("alphafff.akt"), path("alphafff.akt"));
    EXPECT_EQ(dir().find("BETAFFFF.AKT"), path("BETAFFFF.AKT"));
}

TEST_F(DataDirTest, NamesAreWindows1252Bytes) {
    // The literal is split because E and F are hex digits and would otherwise be read as part of
    // the \xDF escape.
    EXPECT_EQ(dir().find("STRA\xDF"
                         "EFF.AKT"),
              path("STRAßEFF.AKT"));
}

TEST_F(DataDirTest, RefusesNamesLeavingTheDirectory) {
    // The explicit length 3 keeps the NUL byte inside the last name; without it the string would
    // end after "A".
    for (const std::string& name : {std::string(), std::string("."), std::string(".."), std::string("AB/CDEFF.AKT"),
                                    std::string("../x"), std::string("A\0B", 3)}) {
        EXPECT_FALSE(dir().find(name)) << name;
    }
    // Only the exact name ".." is refused, so a longer name that starts with two dots still
    // passes.
    EXPECT_TRUE(dir().find("..FFFFFF.AKT"));
}

class AtomicFileTest : public TempDirTest {};

TEST_F(AtomicFileTest, ReplacesTheWholeContentAndLeavesNoScratchFile) {
    // The old content is longer than the new, so a rewrite in place without truncation would show.
    writeBytes("aktdef.000", std::string(400, 'o'));
    ASSERT_EQ(core::rewriteAtomically(dir(), path("aktdef.000"), std::string_view("new")), FileStatus::ok);
    EXPECT_EQ(readBytes("aktdef.000"), "new");
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(AtomicFileTest, ScratchFilesHaveNamesOfTheirOwn) {
    core::ScratchFile first(dir());
    core::ScratchFile second(dir());
    ASSERT_TRUE(first.isOpen() && second.isOpen());
    EXPECT_NE(first.path(), second.path());
    EXPECT_TRUE(core::isScratchFileName(first.path().filename().string()));
    EXPECT_FALSE(core::isScratchFileName("tmp.tmp"));
    EXPECT_FALSE(core::isScratchFileName("aktdef.000"));
}

TEST_F(AtomicFileTest, AScratchFileNeverCommittedGoesAndTheOriginalStays) {
    writeBytes("aktdef.000", "old content");
    {
        core::ScratchFile scratch(dir());
        ASSERT_TRUE(scratch.isOpen());
        scratch.write(std::string_view("complete new content"));
    }
    EXPECT_EQ(readBytes("aktdef.000"), "old content");
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(AtomicFileTest, StaleScratchFilesAreRemovedAndNothingElse) {
    writeBytes(".tickora-abc123.tmp", "left by a crash");
    writeBytes("tmp.tmp", "not ours");
    writeBytes("aktdef.000", "data");
    core::removeStaleScratchFiles(dir());
    EXPECT_TRUE(leftovers().empty());
    EXPECT_EQ(readBytes("tmp.tmp"), "not ours");
    EXPECT_EQ(readBytes("aktdef.000"), "data");
}

TEST_F(AtomicFileTest, AFailingWriteIsReportedAndLeavesTheOriginal) {
    const std::string original(3000, 'o');
    writeBytes("aktdef.000", original);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so it can be raised again afterwards. The 5000 new bytes exceed
    // it.
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileStatus status = core::rewriteAtomically(dir(), path("aktdef.000"), std::string(5000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(status, FileStatus::ioError);
    EXPECT_EQ(readBytes("aktdef.000"), original);
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(AtomicFileTest, AFailingRenameIsReportedAndLeavesNoScratchFile) {
    // A file cannot be renamed over a directory, which forces the failure.
    std::filesystem::create_directory(path("aktdef.000"));
    EXPECT_EQ(core::rewriteAtomically(dir(), path("aktdef.000"), std::string_view("new")), FileStatus::ioError);
    EXPECT_TRUE(std::filesystem::is_directory(path("aktdef.000")));
    EXPECT_TRUE(leftovers().empty());
}

} // namespace
