/*
 * Checks the count of positions and price entries and the range of dates over their price files.
 * Each test fills a temporary directory with positions and files, then takes the whole inventory
 * in one call. Small hand-made files fix the rules, and the last test compares large random files
 * with a plain loop over rawEntryDate().
 */
#include "days.h"
#include "positions/price_file.h"
#include "positions/price_inventory.h"
#include "random_price_entries.h"
#include "records.h"
#include "temp_dir.h"

#include <random>

namespace {

using core::CalendarDay;

class PriceInventoryTest : public TempDirTest {
protected:
    // Date and price must be ones makePriceEntry accepts, since its result is dereferenced
    // unchecked. A failed ASSERT leaves only this helper, not the calling test.
    void store(const std::string& file, CalendarDay date, double price) {
        ASSERT_EQ(positions::storeDayPrice(dir(), file, *positions::makePriceEntry(date, price, "")),
                  core::FileStatus::ok);
    }
};

// Without entries the two dates are empty, not some default day.
TEST_F(PriceInventoryTest, NothingWithoutFiles) {
    const positions::PriceInventory inventory = positions::countPriceInventory(dir());
    EXPECT_EQ(inventory.positions, 0);
    EXPECT_EQ(inventory.priceEntries, 0);
    EXPECT_FALSE(inventory.earliest);
    EXPECT_FALSE(inventory.latest);
}

TEST_F(PriceInventoryTest, CountsEveryEntryAndFindsTheDateRangeAcrossCenturies) {
    for (const char* name : {"ALPHA", "BETA", "GAMMA"}) {
        ASSERT_EQ(positions::insertPosition(dir(), position(name, "AKT Aktie")).status, core::FileStatus::ok);
    }
    store("ALPHAFFF.AKT", day(3, 1, 2000), 1);
    store("ALPHAFFF.AKT", day(31, 12, 1999), 2);
    store("ALPHAFFF.AKT", day(2, 1, 2000), 3);
    store("gammafff.akt", day(17, 12, 2026), 4); // found regardless of case
    store("gammafff.akt", day(5, 3, 1993), 5);
    // An empty file adds no entries, but BETA still counts as a position. The 64 bytes in the next
    // file would make four more entries if files were taken without a matching position.
    writeBytes("BETAFFFF.AKT", "");
    writeBytes("UNRELATE.AKT", std::string(64, '9')); // not a position's file
    const positions::PriceInventory inventory = positions::countPriceInventory(dir());
    EXPECT_EQ(inventory.positions, 3);
    EXPECT_EQ(inventory.priceEntries, 5);
    EXPECT_EQ(inventory.earliest, day(5, 3, 1993));
    EXPECT_EQ(inventory.latest, day(17, 12, 2026));
}

// Dates that are no plain digits are read field by field and take their place in the calendar as well.
TEST_F(PriceInventoryTest, EarliestAndLatestWhateverTheFileOrder) {
    ASSERT_EQ(positions::insertPosition(dir(), position("ALPHA", "AKT Aktie")).status, core::FileStatus::ok);
    std::string entries;
    // Each date is completed to 16 bytes. "x10190" reads as day 0 of January 1990 and is the
    // earliest; "311279" means 2079 and is the latest, though 79 is the smallest year above the
    // twenties as written.
    for (const char* date : {"100200", "311279", "171226", "x10190", "311299", "010100", "020100"})
        entries += std::string(date) + "00001000  ";
    writeBytes("ALPHAFFF.AKT", entries);
    const positions::PriceInventory inventory = positions::countPriceInventory(dir());
    EXPECT_EQ(inventory.priceEntries, 7);
    EXPECT_EQ(inventory.earliest, day(0, 1, 1990));
    EXPECT_EQ(inventory.latest, day(31, 12, 2079));
}

// Files long enough to be read in runs, with damaged entries, days beyond a plain entry's and days across the
// turn of the century: the earliest and latest dates are those of reading every entry's date one by one.
TEST_F(PriceInventoryTest, RunsFindTheDatesOfSingleEntries) {
    ASSERT_EQ(positions::insertPosition(dir(), position("ALPHA", "AKT Aktie")).status, core::FileStatus::ok);
    // The fixed seed gives the same files on every run, so a failing round can be repeated.
    std::mt19937 random(5);
    for (int round = 0; round < 40; ++round) {
        testing_support::RandomEntryShape shape;
        // At least one entry, because the comparison below starts from the first entry's date.
        shape.entries = 1 + random() % 9000;
        shape.firstYear = round % 2 == 0 ? 1997 : 1980 + static_cast<int>(random() % 95);
        // The remainder of the round by four picks at most one kind of irregular entry, and none
        // when it is 0, so a failing round points to a single cause.
        shape.damagedPerMille = round % 4 == 1 ? 2 : 0;
        shape.unplainPerMille = round % 4 == 2 ? 2 : 0;
        shape.oddDatePerMille = round % 4 == 3 ? 3 : 0;
        const std::string entries = testing_support::randomPriceEntries(random, shape);
        writeBytes("ALPHAFFF.AKT", entries);
        // The expected range comes from decoding each entry separately, which does not depend on
        // how the inventory reads its runs.
        CalendarDay earliest = positions::rawEntryDate(entries.data());
        CalendarDay latest = earliest;
        for (std::size_t at = 0; at < entries.size(); at += positions::kPriceEntrySize) {
            earliest = std::min(earliest, positions::rawEntryDate(entries.data() + at));
            latest = std::max(latest, positions::rawEntryDate(entries.data() + at));
        }
        SCOPED_TRACE(testing::Message() << "round " << round);
        const positions::PriceInventory inventory = positions::countPriceInventory(dir());
        EXPECT_EQ(inventory.priceEntries, static_cast<std::int32_t>(shape.entries));
        EXPECT_EQ(inventory.earliest, earliest);
        EXPECT_EQ(inventory.latest, latest);
    }
}

} // namespace
