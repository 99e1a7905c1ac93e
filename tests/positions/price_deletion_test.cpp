/*
 * Checks deletePricesUpTo(), which goes through the price files of the stored positions and drops
 * the entries dated on or before a given day. The fixture sets up three positions, of which BETA
 * has no price file, and the tests compare both the total of removed entries and the bytes left in
 * each file.
 */
#include "positions/price_deletion.h"

#include "dialog_fixture.h"
#include "positions/position_file.h"
#include "records.h"

#include <gtest/gtest.h>

#include <string>

namespace positions {
namespace {

using test::entry;
using test::positionBytes;
using testing_support::ProgramDirectory;

class PriceDeletionTest : public testing::Test {
protected:
    void SetUp() override {
        dir.write(kPositionFileName, positionBytes({position("ALPHA", "AKT Aktie"), position("BETA", "AKT Aktie"),
                                                    position("GAMMA", "AKI Aktienindex")}));
        // Out of date order on purpose; one entry from 2000 and one from the last days of 1999.
        dir.write("ALPHAFFF.AKT", alpha);
        dir.write("GAMMAFFF.AKI", entry("060393"));
    }

    const std::string alpha = entry("060393") + entry("050393") + entry("010100") + entry("311299") + entry("040393");
    ProgramDirectory dir;
};

TEST_F(PriceDeletionTest, RemovesEntriesOnOrBeforeTheDayAndKeepsTheOrderOfTheRest) {
    // Up to 5.3.1993, ALPHA loses the entries of the 5th and the 4th, so 2 are removed. Up to
    // 31.12.1999, four go from ALPHA and one from GAMMA; 010100 stays because its year counts as
    // 2000.
    const struct {
        core::CalendarDay lastDay;
        int removed;
        std::string alphaAfter;
        std::string gammaAfter;
    } cases[] = {
        {{5, 3, 1993}, 2, entry("060393") + entry("010100") + entry("311299"), entry("060393")},
        {{4, 3, 1993}, 1, entry("060393") + entry("050393") + entry("010100") + entry("311299"), entry("060393")},
        {{31, 12, 1999}, 5, entry("010100"), ""},
        {{1, 1, 1980}, 0, alpha, entry("060393")},
        {{31, 12, 2079}, 6, "", ""},
    };
    for (const auto& c : cases) {
        // The previous case has already filtered the files, so they are written anew before each
        // one.
        SetUp();
        const PriceDeletion deletion = deletePricesUpTo(core::DataDir(dir.path()), c.lastDay);
        EXPECT_EQ(deletion.removed, c.removed) << c.lastDay.day << "." << c.lastDay.month << "." << c.lastDay.year;
        EXPECT_TRUE(deletion.failedFiles.empty());
        EXPECT_EQ(dir.read("ALPHAFFF.AKT"), c.alphaAfter);
        EXPECT_EQ(dir.read("GAMMAFFF.AKI"), c.gammaAfter);
        EXPECT_TRUE(dir.exists("GAMMAFFF.AKI")) << "an emptied price file stays";
        EXPECT_FALSE(dir.exists("BETAFFFF.AKT")) << "a position without prices gets no file";
    }
}

TEST_F(PriceDeletionTest, AFileLongerThanTheLoopLimitIsFilteredWhole) {
    std::string longFile;
    for (int i = 0; i < core::kMaxLoopRecords + 1; ++i)
        longFile += entry("010193");
    // The only entry to be kept stands behind the limit, so a filter that stopped at
    // kMaxLoopRecords would lose it.
    dir.write("BETAFFFF.AKT", longFile + entry("010194"));

    const PriceDeletion deletion = deletePricesUpTo(core::DataDir(dir.path()), {31, 12, 1993});

    EXPECT_TRUE(deletion.failedFiles.empty());
    EXPECT_EQ(dir.read("BETAFFFF.AKT"), entry("010194"));
    // The 4 are ALPHA's three entries from March 1993 and the one of GAMMA.
    EXPECT_EQ(deletion.removed, core::kMaxLoopRecords + 1 + 4); // with the other files' entries
}

} // namespace
} // namespace positions
