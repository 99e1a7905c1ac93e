// Changing and deleting a position touches the position file and the price file together: all or nothing,
// also when the program is killed at any file operation.

#include "crash_points.h"
#include "positions/position_file.h"
#include "positions/price_file.h"
#include "records.h"
#include "temp_dir.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using core::FileStatus;
using positions::PositionRecord;
using Files = TempDirTest::Files;

// Builds the expected bytes of a position file: the encoded records one after another, in the
// order given and with nothing between them.
std::string fileOf(const std::vector<PositionRecord>& records) {
    std::string bytes;
    for (const PositionRecord& record : records) {
        std::array<char, positions::kPositionRecordSize> raw{};
        positions::encodePosition(record, raw);
        bytes.append(raw.data(), raw.size());
    }
    return bytes;
}

// Constants of one source file are initialised in the order they are defined. The records and
// price texts must therefore stay above kStart and kChanges, which copy them.
const PositionRecord kAlpha = position("ALPHA", "AKT Aktie");
const PositionRecord kBeta = position("BETA", "AKT Aktie");
const PositionRecord kGamma = position("GAMMA", "AKT Aktie");
const std::string kAlphaPrices = "0503930001234500"
                                 "0603930001240000";
const std::string kBetaPrices = "0503930000100000";

// Three positions, two with prices, and an unrelated file.
const Files kStart = {{"aktdef.000", fileOf({kAlpha, kBeta, kGamma})},
                      {"ALPHAFFF.AKT", kAlphaPrices},
                      {"BETAFFFF.AKT", kBetaPrices},
                      {"TICKORAX.CFG", "settings"}};

// One change to make from kStart, and the complete directory it must leave, including the files it
// has no business touching.
struct Change {
    const char* what;
    std::function<FileStatus(const core::DataDir&)> run;
    Files after;
};

// Records are numbered from 1 in file order, so 1 is ALPHA and 2 is BETA. The price file name
// follows from name and type: ZULU AG gives ZULUFAGF.AKT, with F for the space and as filler up to
// eight characters, and the type AKI gives the extension. The price bytes themselves must move
// over unchanged.
const Change kChanges[] = {
    {"rename ALPHA to ZULU AG, which moves it to the end",
     [](const core::DataDir& dir) {
         return positions::changePosition(dir, 1, position("ZULU AG", "AKT Aktie")).status;
     },
     {{"aktdef.000", fileOf({kBeta, kGamma, position("ZULU AG", "AKT Aktie")})},
      {"ZULUFAGF.AKT", kAlphaPrices},
      {"BETAFFFF.AKT", kBetaPrices},
      {"TICKORAX.CFG", "settings"}}},
    {"type change of BETA to an index, which moves it to the front",
     [](const core::DataDir& dir) {
         return positions::changePosition(dir, 2, position("BETA", "AKI Aktienindex")).status;
     },
     {{"aktdef.000", fileOf({position("BETA", "AKI Aktienindex"), kAlpha, kGamma})},
      {"ALPHAFFF.AKT", kAlphaPrices},
      {"BETAFFFF.AKI", kBetaPrices},
      {"TICKORAX.CFG", "settings"}}},
    {"delete ALPHA with its price file",
     [](const core::DataDir& dir) { return positions::deletePosition(dir, 1, true); },
     {{"aktdef.000", fileOf({kBeta, kGamma})}, {"BETAFFFF.AKT", kBetaPrices}, {"TICKORAX.CFG", "settings"}}},
};

class PositionChangeTest : public TempDirTest {
protected:
    // Every test starts from the same directory, and tests that change it in a loop lay it out
    // again themselves.
    void SetUp() override { lay(kStart); }
};

TEST_F(PositionChangeTest, ChangesTheRecordAndItsPriceFileTogether) {
    for (const Change& change : kChanges) {
        ASSERT_EQ(change.run(dir()), FileStatus::ok) << change.what;
        EXPECT_EQ(files(), change.after) << change.what;
        EXPECT_TRUE(leftovers().empty()) << change.what;
        // The next change uses record numbers that hold only for the starting order.
        lay(kStart);
    }
}

// After a kill at any file operation, the next start finds the position file and the price files as they
// were or as the complete change leaves them: no position lost, no price file orphaned or given to another.
TEST_F(PositionChangeTest, AKillAtAnyFileOperationLeavesTheOldOrTheNewState) {
    for (const Change& change : kChanges) {
        // These flags record which of the two permitted outcomes were met over all the kills of
        // one change.
        bool sawStart = false;
        bool sawAfter = false;
        // The first function is the work that gets killed, the second runs after each kill with
        // the number of the operation.
        testing_support::killAtEveryOperation(
            [&] { (void)change.run(dir()); }, // the files after the next start tell the outcome
            [&](int n) {
                // Recovery has to come before the files are looked at, since a kill may leave a
                // change half done on disk. It must succeed also where there is nothing to finish
                // or undo.
                EXPECT_EQ(core::recoverFileChanges(dir()), FileStatus::ok) << change.what << ", killed at " << n;
                const Files now = files();
                EXPECT_TRUE(now == kStart || now == change.after) << change.what << ", killed at " << n;
                EXPECT_TRUE(leftovers().empty()) << change.what << ", killed at " << n;
                sawStart = sawStart || now == kStart;
                sawAfter = sawAfter || now == change.after;
                // The next round must again start from the old state, whatever this kill left.
                lay(kStart);
            });
        // Without this check the test would also pass if each kill ended in the same state. Seeing
        // both shows that the kills fell on either side of the point where the change takes
        // effect.
        EXPECT_TRUE(sawStart && sawAfter) << change.what;
        // The last run goes through without a kill, so its finished result is still in the
        // directory here.
        EXPECT_EQ(files(), change.after) << change.what << ", not killed";
        lay(kStart);
    }
}

// With no record left, the position file must disappear as well instead of staying behind empty.
TEST_F(PositionChangeTest, DeletingTheLastPositionRemovesThePositionFileWithItsPriceFile) {
    lay({{"aktdef.000", fileOf({kAlpha})}, {"ALPHAFFF.AKT", kAlphaPrices}});
    ASSERT_EQ(positions::deletePosition(dir(), 1, true), FileStatus::ok);
    EXPECT_EQ(files(), Files{});
}

TEST_F(PositionChangeTest, RefusedChangesTouchNoFile) {
    // A change is refused when the new name leads to a price file that belongs to another
    // position, also when only the case of the letters differs. Number 4 is one past the three
    // records, and the slash in A/B cannot be part of a plain file name.
    const struct {
        const char* what;
        int number;
        PositionRecord record;
        FileStatus expected;
    } cases[] = {
        {"the price file of another position", 1, position("BETA", "AKT Aktie"), FileStatus::invalid},
        {"the same, spelled in lower case", 1, position("Beta", "AKT Aktie"), FileStatus::invalid},
        {"no such record", 4, position("DELTA", "AKT Aktie"), FileStatus::notFound},
        {"a price file name outside the directory", 1, position("A/B", "AKT Aktie"), FileStatus::unsafeName},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(positions::changePosition(dir(), c.number, c.record).status, c.expected) << c.what;
        EXPECT_EQ(files(), kStart) << c.what;
    }
    // ALPHA AG leads to ALPHAFAG.AKT, so the rename must be refused even though no position owns
    // that file.
    writeBytes("ALPHAFAG.AKT", "prices of no position"); // a rename would lose them
    EXPECT_EQ(positions::changePosition(dir(), 1, position("ALPHA AG", "AKT Aktie")).status, FileStatus::invalid);
    // The extra file is taken away again so that the directory can be compared with kStart as a
    // whole.
    std::filesystem::remove(path("ALPHAFAG.AKT"));
    EXPECT_EQ(files(), kStart);
    EXPECT_TRUE(leftovers().empty());
}

} // namespace
