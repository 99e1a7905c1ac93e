#include "positions/day_store.h"

#include "days.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace {

using positions::TypedPrice;

class DayStore : public TempDirTest {};

TEST_F(DayStore, StoresTypedPricesOnlyWithTheirChosenSigns) {
    writeBytes("BETAFSTF.AKT", std::string("0503930000100000G ", 16));
    const std::vector<TypedPrice> items = {
        {12.5, {'G', ' '}, "ALPHAFFF.AKT"},
        {0, {'B', ' '}, "ZINCFFFF.FON"}, // a sign alone is not stored
        {7, {}, "BETAFSTF.AKT"},
    };
    const auto result = positions::storeDayPrices(dir(), day(5, 3, 1993), items);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"), "05039300001250G ");
    EXPECT_EQ(readBytes("BETAFSTF.AKT"), std::string("05039300000700\0\0", 16));
    EXPECT_FALSE(std::filesystem::exists(path("ZINCFFFF.FON")));
}

TEST_F(DayStore, ADayTheFilesCannotHoldStoresNothing) {
    const std::vector<TypedPrice> items = {{1, {}, "ALPHAFFF.AKT"}};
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
    std::filesystem::create_directory(path("ALPHAFFF.AKT"));
    const std::vector<TypedPrice> items = {{1, {}, "ALPHAFFF.AKT"}, {2, {}, "ZINCFFFF.FON"}};
    const auto result = positions::storeDayPrices(dir(), day(5, 3, 1993), items);
    EXPECT_EQ(result.failedFiles, std::vector<std::string>{"ALPHAFFF.AKT"});
    EXPECT_EQ(readBytes("ZINCFFFF.FON"), std::string("05039300000200\0\0", 16));
}

} // namespace
