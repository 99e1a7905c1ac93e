/*
 * Checks reading the first and last day of a price file and removing the entries of one day from
 * it. Each test writes raw sixteen-byte entries into a temporary directory, calls the function on
 * that directory and file name, and compares the returned value or the bytes left behind. An entry
 * begins with its date as two digits each for day, month and year, so the tests also cover which
 * century a year belongs to.
 */
#include "positions/day_entries.h"

#include "days.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kFile = "ALPHAFFF.AKT";

class DayEntries : public TempDirTest {};

struct EndsCase {
    std::string bytes;
    std::optional<core::CalendarDay> first;
    std::optional<core::CalendarDay> last;
};

TEST_F(DayEntries, FirstAndLastInFileOrder) {
    // First and last go by place in the file, not by date: the first case gives 8 March and 5
    // March although 1 March stands between them. In the last case 31 February is no real day, so
    // neither end has a value.
    const EndsCase cases[] = {
        {"0803930000100000"
         "0103930000100000"
         "0503930000100000",
         day(8, 3, 1993), day(5, 3, 1993)},
        {"0201050000100000", day(2, 1, 2005), day(2, 1, 2005)},
        {"0803930000100000"
         "05039300001",
         day(8, 3, 1993), day(8, 3, 1993)}, // a partial entry is none
        {"", std::nullopt, std::nullopt},
        {"3102930000100000", std::nullopt, std::nullopt},
    };
    for (const EndsCase& c : cases) {
        writeBytes(kFile, c.bytes);
        EXPECT_EQ(positions::firstEntryDay(dir(), kFile), c.first) << c.bytes;
        EXPECT_EQ(positions::lastEntryDay(dir(), kFile), c.last) << c.bytes;
    }
    // A file that does not exist gives no day, just like an empty one.
    EXPECT_FALSE(positions::firstEntryDay(dir(), "MISSINGF.AKT"));
    EXPECT_FALSE(positions::lastEntryDay(dir(), "MISSINGF.AKT"));
}

TEST_F(DayEntries, RemovesEveryEntryOfTheDayKeepingTheOrder) {
    writeBytes(kFile, "0803930000100000"
                      "0503930000200000"
                      "0105930000300000"
                      "0503930000400000");
    ASSERT_EQ(positions::removeDayEntries(dir(), kFile, day(5, 3, 1993)), core::FileStatus::ok);
    EXPECT_EQ(readBytes(kFile), "0803930000100000"
                                "0105930000300000");
}

TEST_F(DayEntries, TheCenturyDecidesTheYearDigits) {
    // Both entries are for 5 March and differ only in the year digits: 93 stands for 1993 and 33
    // for 2033. Removing the day in 2033 must leave the first entry alone.
    writeBytes(kFile, "0503930000100000"
                      "0503330000200000");
    ASSERT_EQ(positions::removeDayEntries(dir(), kFile, day(5, 3, 2033)), core::FileStatus::ok);
    EXPECT_EQ(readBytes(kFile), "0503930000100000");
}

TEST_F(DayEntries, ADayOutsideTheFilesYearsRemovesNothing) {
    // The digits 311279 stand for 31 December 2079, so a request for the same day in 1979 must not
    // match them. The call still returns ok.
    writeBytes(kFile, "3112790000100000");
    EXPECT_EQ(positions::removeDayEntries(dir(), kFile, day(31, 12, 1979)), core::FileStatus::ok);
    EXPECT_EQ(readBytes(kFile), "3112790000100000");
}

TEST_F(DayEntries, TheFileGoesWithItsOnlyDay) {
    writeBytes(kFile, "0503930000100000");
    ASSERT_EQ(positions::removeDayEntries(dir(), kFile, day(5, 3, 1993)), core::FileStatus::ok);
    // No empty file stays behind once the last entry is removed.
    EXPECT_FALSE(std::filesystem::exists(path(kFile)));
}

TEST_F(DayEntries, ADayNotInTheFileChangesNothing) {
    writeBytes(kFile, "0503930000100000");
    // A day without entries is ok, while a missing file is reported as notFound.
    EXPECT_EQ(positions::removeDayEntries(dir(), kFile, day(6, 3, 1993)), core::FileStatus::ok);
    EXPECT_EQ(readBytes(kFile), "0503930000100000");
    EXPECT_EQ(positions::removeDayEntries(dir(), "MISSINGF.AKT", day(6, 3, 1993)), core::FileStatus::notFound);
}

TEST_F(DayEntries, FindsTheDayBeyondTheLoopLimitAndKeepsEveryOtherEntry) {
    const std::string one = "0503930000100000";
    std::string bytes;
    // The loop runs up to and including the limit, so it writes one entry more than
    // kMaxLoopRecords, and the day to be removed comes after all of them.
    for (int i = 0; i <= core::kMaxLoopRecords; ++i) {
        bytes += one;
    }
    writeBytes(kFile, bytes + "0603930000200000");
    EXPECT_EQ(positions::removeDayEntries(dir(), kFile, day(6, 3, 1993)), core::FileStatus::ok);
    EXPECT_EQ(readBytes(kFile), bytes);
}

} // namespace
