/*
 * Checks storing the typed prices of one day, each in the file its item names. The tests pass a
 * list of prices with signs to storeDayPrices and look at the result and at the bytes written.
 * They cover items that are skipped, days the files cannot hold, and a file that fails while
 * others succeed. The last test counts file operations through a hook, which is global and
 * therefore set only around the call.
 */
#include "positions/day_store.h"

#include "days.h"
#include "temp_dir.h"

#include "core/file_io.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

using positions::TypedPrice;

class DayStore : public TempDirTest {};

TEST_F(DayStore, StoresTypedPricesOnlyWithTheirChosenSigns) {
    // The file already holds an entry for the same day with the sign G. Storing 7 without a sign
    // must replace that entry in place and drop the old sign, leaving two zero bytes. The explicit
    // length 16 in the expected strings is needed because a plain literal would end at the first
    // of them.
    writeBytes("BETAFSTF.AKT", std::string("0503930000100000G ", 16));
    const std::vector<TypedPrice> items = {
        {12.5, {'G', ' '}, "ALPHAFFF.AKT"},
        {0, {'B', ' '}, "ZINCFFFF.FON"}, // a sign alone is not stored
        {7, {}, "BETAFSTF.AKT"},
    };
    const auto result = positions::storeDayPrices(dir(), day(5, 3, 1993), items);
    EXPECT_TRUE(result.ok());
    // 12.5 is stored in hundredths, padded to eight digits: 00001250, after the date 050393 and
    // before the sign.
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"), "05039300001250G ");
    EXPECT_EQ(readBytes("BETAFSTF.AKT"), std::string("05039300000700\0\0", 16));
    EXPECT_FALSE(std::filesystem::exists(path("ZINCFFFF.FON")));
}

TEST_F(DayStore, ADayTheFilesCannotHoldStoresNothing) {
    const std::vector<TypedPrice> items = {{1, {}, "ALPHAFFF.AKT"}};
    // These are the days just outside the range from 1980 to 2079 that the two year digits can
    // express.
    for (const auto d : {day(31, 12, 1979), day(1, 1, 2080)}) {
        const auto result = positions::storeDayPrices(dir(), d, items);
        EXPECT_FALSE(result.dayStorable);
        EXPECT_FALSE(result.ok());
    }
    EXPECT_FALSE(std::filesystem::exists(path("ALPHAFFF.AKT")));
    // Nothing typed: nothing to refuse, so saving before paging away from such a day goes through.
    const std::vector<TypedPrice> signOnly = {{0, {'G', ' '}, "ALPHAFFF.AKT"}};
    EXPECT_TRUE(positions::storeDayPrices(dir(), day(31, 12, 1979), signOnly).ok());
}

TEST_F(DayStore, NamesTheFilesThatCouldNotBeWrittenAndStoresTheOthers) {
    // A directory with the file's name makes writing that file fail, while the second item must
    // still be stored.
    std::filesystem::create_directory(path("ALPHAFFF.AKT"));
    const std::vector<TypedPrice> items = {{1, {}, "ALPHAFFF.AKT"}, {2, {}, "ZINCFFFF.FON"}};
    const auto result = positions::storeDayPrices(dir(), day(5, 3, 1993), items);
    EXPECT_EQ(result.failedFiles, std::vector<std::string>{"ALPHAFFF.AKT"});
    EXPECT_EQ(readBytes("ZINCFFFF.FON"), std::string("05039300000200\0\0", 16));
}

// Every file operation of the store, counted: the hook runs before each create, write and flush.
std::atomic<int> operations{0};
void countOperation() {
    ++operations;
}

TEST_F(DayStore, FlushesEveryWrittenFileAndTheDirectoryOfNewOnes) {
    struct Case {
        const char* what;
        int existingFiles;
        int newFiles;
        int expected; // a write and a flush per file; a create per new file and one flush of the directory
    };
    const Case cases[] = {
        {"replaced in place", 3, 0, 3 * 2},
        {"new files", 0, 2, 2 * 3 + 1},
        {"both", 2, 1, 2 * 2 + 3 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TypedPrice> items;
        for (int i = 0; i < c.existingFiles + c.newFiles; ++i) {
            // The first three letters of the case name keep the files of the cases apart in the
            // shared directory, so the files counted as new really do not exist yet. The first
            // case uses repFFFFA.AKT to repFFFFC.AKT.
            const std::string file = std::string(c.what).substr(0, 3) + "FFFF" + char('A' + i) + ".AKT";
            if (i < c.existingFiles)
                writeBytes(file, std::string("0503930000100000G ", 16));
            items.push_back({1.5, {}, file});
        }
        // The files prepared above must not count, so the counter is reset and the hook set only
        // now.
        operations = 0;
        core::setFileOperationHook(countOperation);
        const auto result = positions::storeDayPrices(dir(), day(5, 3, 1993), items);
        core::setFileOperationHook(nullptr);
        EXPECT_TRUE(result.ok());
        // For the third case this is 8: two existing files with a write and a flush each, three
        // operations for the new file and one flush of the directory.
        EXPECT_EQ(operations.load(), c.expected);
    }
}

} // namespace
