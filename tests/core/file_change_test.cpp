/*
 * Checks a change made of several file steps that must take effect as a whole or not at all, even
 * when the process is killed midway. The tests collect steps in a change, commit it, and compare
 * the directory with a fixed state before and after. A journal on disk carries a committed change
 * across a crash, and recovery at the next start completes it or drops it. Atomic rewrites take
 * part as well, since they must deal with a pending journal first.
 */
#include "core/file_change.h"
#include "crash_points.h"
#include "temp_dir.h"

#include <sys/resource.h>

#include <csignal>
#include <string>

namespace {

using core::FileStatus;
using testing_support::CrashOutcome;
using Files = TempDirTest::Files;

// A depot renamed: its record file rewritten, its entry file renamed, and the entry file of another depot
// deleted, in one change.
const Files kBefore = {{"DEPDEF.000", "depots before"}, {"DEP1FFFF.FFF", "entries of DEP1"}, {"GONEFFFF.FFF", "x"}};
// The entries keep their text under the new name, which shows that the file was moved and not
// written anew. The new record text differs in length, so a mixture of old and new would not match
// either state.
const Files kAfter = {{"DEPDEF.000", "depots after, a little longer"}, {"DEP2FFFF.FFF", "entries of DEP1"}};

class FileChangeTest : public TempDirTest {
protected:
    void SetUp() override { lay(kBefore); }

    // The calls before commit() only collect steps; a refused commit must leave the files as they
    // were. Replacement, rename and removal are all present so that a kill can fall between
    // different kinds of step.
    FileStatus renameDepot() const {
        core::FileChange change(dir());
        change.replace("depdef.000", std::string_view(kAfter.at("DEPDEF.000"))); // found regardless of case
        change.rename("DEP1FFFF.FFF", "DEP2FFFF.FFF");
        change.remove("GONEFFFF.FFF");
        return change.commit();
    }
};

TEST_F(FileChangeTest, CommitCarriesOutEveryStep) {
    ASSERT_EQ(renameDepot(), FileStatus::ok);
    EXPECT_EQ(files(), kAfter);
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(FileChangeTest, AKillAtAnyFileOperationLeavesTheOldOrTheNewStateAfterTheNextStart) {
    // Seeing both outcomes proves that the kills fell on both sides of the point from which
    // recovery completes the change. Without these flags, a run that ended in the same state each
    // time would pass.
    bool sawBefore = false;
    bool sawAfter = false;
    const int operations = testing_support::killAtEveryOperation(
        [this] { (void)renameDepot(); }, // the files after the next start tell the outcome
        [&](int n) {
            // Recovery stands for the next start and has to run before the files are compared,
            // since a kill may leave some steps done and others not.
            EXPECT_EQ(core::recoverFileChanges(dir()), FileStatus::ok) << "killed before operation " << n;
            const Files now = files();
            EXPECT_TRUE(now == kBefore || now == kAfter) << "killed before operation " << n;
            EXPECT_TRUE(leftovers().empty()) << "killed before operation " << n;
            sawBefore = sawBefore || now == kBefore;
            sawAfter = sawAfter || now == kAfter;
            // The next kill needs the same starting state, whichever outcome this one had.
            lay(kBefore);
        });
    // Guards against a run that counts hardly any operations and so would test next to nothing.
    EXPECT_GT(operations, 5);
    EXPECT_EQ(files(), kAfter) << "not killed";
    EXPECT_TRUE(sawBefore);
    EXPECT_TRUE(sawAfter);
}

// The lambdas that disturb the directory put it back themselves, because the loop compares it with
// the starting state after each case.
TEST_F(FileChangeTest, ARefusedChangeTouchesNoFile) {
    // The rename's target is the replaced file in another spelling. Names are matched regardless
    // of case, so this counts as two steps on one file.
    const auto twice = [this] {
        core::FileChange change(dir());
        change.replace("DEPDEF.000", std::string_view("new"));
        change.rename("DEP1FFFF.FFF", "depdef.000");
        return change.commit();
    };
    const auto directoryInPlace = [this] {
        std::filesystem::remove(path("GONEFFFF.FFF"));
        std::filesystem::create_directory(path("GONEFFFF.FFF"));
        const FileStatus status = renameDepot();
        std::filesystem::remove(path("GONEFFFF.FFF"));
        writeBytes("GONEFFFF.FFF", kBefore.at("GONEFFFF.FFF"));
        return status;
    };
    const auto ontoAnotherFile = [this] {
        writeBytes("DEP2FFFF.FFF", "entries of another depot");
        const FileStatus status = renameDepot();
        std::filesystem::remove(path("DEP2FFFF.FFF"));
        return status;
    };
    // The harmless replacement comes first to show that it is not carried out when a later step
    // has a bad name.
    const auto unsafe = [this] {
        core::FileChange change(dir());
        change.replace("DEPDEF.000", std::string_view("new"));
        change.remove("../DEPDEF.000");
        return change.commit();
    };
    const auto beyondFileSizeLimit = [this] {
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Eight bytes are fewer than the new record text, so it cannot be written in full. With
        // SIGXFSZ ignored, that comes back as an error and does not end the process.
        small.rlim_cur = 8;
        ::setrlimit(RLIMIT_FSIZE, &small);
        const FileStatus status = renameDepot();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        return status;
    };
    const struct {
        // The status is compared outside the lambdas, after the file-size limit is restored.
        const char* what;
        std::function<FileStatus()> change;
        FileStatus expected;
    } cases[] = {
        {"a file in two steps", twice, FileStatus::invalid},
        {"a directory in a file's place", directoryInPlace, FileStatus::ioError},
        {"a rename onto another file", ontoAnotherFile, FileStatus::invalid},
        {"a name outside the directory", unsafe, FileStatus::unsafeName},
        {"content beyond the file-size limit", beyondFileSizeLimit, FileStatus::ioError},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.change(), c.expected) << c.what;
        EXPECT_EQ(files(), kBefore) << c.what;
        EXPECT_TRUE(leftovers().empty()) << c.what;
    }
}

TEST_F(FileChangeTest, RenamingAMissingFileOrAFileToItselfDoesNothing) {
    core::FileChange change(dir());
    change.rename("NONEFFFF.FFF", "DEP9FFFF.FFF");
    change.rename("dep1ffff.fff", "DEP1FFFF.FFF"); // the same file, spelled otherwise
    EXPECT_EQ(change.commit(), FileStatus::ok);
    EXPECT_EQ(files(), kBefore);
    EXPECT_TRUE(leftovers().empty());
}

class PendingChangeTest : public FileChangeTest {
protected:
    // Leaves the change killed right after its journal was written, as a crash would.
    void SetUp() override {
        FileChangeTest::SetUp();
        // Tries one crash point after another until the journal and scratch files exist but no
        // file has changed yet. Returning there leaves that state to the test body. Other crash
        // points are recovered and laid out afresh, so each try starts from the same files.
        for (int n = 1; testing_support::runKilledAt(n, [this] { (void)renameDepot(); }) == CrashOutcome::killed; ++n) {
            if (!leftovers().empty() && std::filesystem::exists(path(core::kChangeJournalName)) && files() == kBefore)
                return;
            ASSERT_EQ(core::recoverFileChanges(dir()), FileStatus::ok);
            lay(kBefore);
        }
        // A fatal failure in SetUp() keeps GoogleTest from running the test body on a state it
        // does not expect.
        FAIL() << "no crash point left a journal before the first step";
    }
};

TEST_F(PendingChangeTest, IsCompletedBeforeARewriteSoThatItCannotUndoIt) {
    // The rewrite has to complete the pending change before it writes. Otherwise the later
    // recovery would put the journal's record text over "rewritten".
    ASSERT_EQ(core::rewriteAtomically(dir(), path("DEPDEF.000"), std::string_view("rewritten")), FileStatus::ok);
    Files expected = kAfter;
    expected["DEPDEF.000"] = "rewritten";
    EXPECT_EQ(files(), expected);
    EXPECT_EQ(core::recoverFileChanges(dir()), FileStatus::ok);
    EXPECT_EQ(files(), expected);
}

TEST_F(PendingChangeTest, ThatCannotBeCompletedRefusesRewritesAndStays) {
    std::filesystem::create_directory(path("DEP2FFFF.FFF")); // the rename's target
    // The refused file has nothing to do with the change, yet it is turned down while the journal
    // cannot be completed. Once the directory in the way is gone, the same journal finishes
    // normally.
    EXPECT_EQ(core::rewriteAtomically(dir(), path("OTHER.000"), std::string_view("new")), FileStatus::ioError);
    EXPECT_FALSE(std::filesystem::exists(path("OTHER.000")));
    EXPECT_EQ(core::recoverFileChanges(dir()), FileStatus::ioError);
    EXPECT_TRUE(std::filesystem::exists(path(core::kChangeJournalName)));

    std::filesystem::remove(path("DEP2FFFF.FFF"));
    EXPECT_EQ(core::recoverFileChanges(dir()), FileStatus::ok);
    EXPECT_EQ(files(), kAfter);
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(FileChangeTest, ADamagedJournalIsDroppedAndReported) {
    using namespace std::string_literals;
    // The s suffix keeps the NUL bytes between the names; a plain literal would be cut at the
    // first one. The rename listed here must not happen, and the staged file has to go along with
    // the journal.
    writeBytes(core::kChangeJournalName, "TICKORA-CHANGE 1\nMDEP1FFFF.FFF\0DEP2FFFF.FFF\0END 0000000000000000\n"s);
    writeBytes(".tickora-staged0001.tmp", "staged content");
    EXPECT_EQ(core::recoverFileChanges(dir()), FileStatus::invalid);
    EXPECT_EQ(files(), kBefore);
    EXPECT_TRUE(leftovers().empty());
}

} // namespace
