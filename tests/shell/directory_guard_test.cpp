// What the start does before anything reads the data files: one instance per directory, no change left half
// done, no scratch file left over.

#include "core/directory_lock.h"
#include "core/file_change.h"
#include "script_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::kFreshStart;
using testing_support::ProgramDirectory;
using testing_support::runScript;

TEST(DirectoryLock, OneHolderAtATime) {
    ProgramDirectory dir;
    {
        const core::DirectoryLock first(dir.path());
        EXPECT_EQ(first.state(), core::DirectoryLock::State::held);
        // Even a second lock object in the same process is refused while `first` lives.
        const core::DirectoryLock second(dir.path());
        EXPECT_EQ(second.state(), core::DirectoryLock::State::busy);
    }
    // Both locks were released at the end of the inner block, so the directory can be taken again.
    EXPECT_EQ(core::DirectoryLock(dir.path()).state(), core::DirectoryLock::State::held);
}

TEST(ProgramStart, ASecondInstanceSaysSoAndEndsWithoutTouchingAFile) {
    ProgramDirectory dir;
    const core::DirectoryLock otherInstance(dir.path());
    ASSERT_EQ(otherInstance.state(), core::DirectoryLock::State::held);
    // The name has the form of a scratch file that the start removes. That it survives shows that
    // the lock is tested before any tidying up.
    dir.write(".tickora-inflight01.tmp", "the other instance's rewrite in progress");

    const auto result = runScript(dir, kFreshStart);
    EXPECT_NE(result.exitStatus, 0);
    EXPECT_NE(result.transcript.find("wird bereits von einem anderen TICKORA-Programm benutzt"), std::string::npos)
        << result.transcript;
    // A fresh start that got past the lock would be able to create the settings file; its absence
    // shows that the run ended earlier.
    EXPECT_FALSE(dir.exists("TICKORAX.CFG"));
    EXPECT_EQ(dir.read(".tickora-inflight01.tmp"), "the other instance's rewrite in progress");
}

TEST(ProgramStart, RemovesScratchFilesACrashLeftBehind) {
    ProgramDirectory dir;
    // No one holds the lock here, so the leftover cannot belong to a running instance.
    dir.write(".tickora-crashed01.tmp", "half a rewrite");
    const auto result = runScript(dir, kFreshStart);
    EXPECT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_FALSE(dir.exists(".tickora-crashed01.tmp"));
}

} // namespace
