/*
 * Checks the price list functions without any dialog: how a stored entry becomes text, how list
 * lines are put together, how two days are compared and how readDayPrices finds the entries of a
 * day. The text tests build their rows in memory through entry() and row(); the ReadDayPrices
 * tests write a position file and price files into a temporary directory first. An entry has 16
 * characters: six for day, month and year, eight for the price in hundredths and two for the sign.
 */
#include "positions/price_lists.h"

#include "days.h"
#include "records.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <random>

namespace {

using positions::DayPriceRow;
using positions::PositionRecord;
using positions::PriceEntry;

// An entry from its 16 characters as they stand in a file ('~' for a NUL byte).
PriceEntry entry(std::string bytes) {
    // The stored cases arrive as C strings, which a real NUL would cut short, hence the '~'. The
    // string must have 16 characters, as the span covers that many whatever its length.
    std::replace(bytes.begin(), bytes.end(), '~', '\0');
    return positions::decodePriceEntry(std::span<const char, 16>(bytes.data(), 16));
}

// The dividend is the same in every row, and the OverviewLine test searches for its DM to find the
// price columns, so a change of this text affects that test too.
DayPriceRow row(int number, const std::string& name, std::optional<PriceEntry> today,
                std::optional<PriceEntry> before = std::nullopt) {
    DayPriceRow r;
    r.number = number;
    r.position = position(name, "AKT Aktie");
    core::setFieldText(r.position.dividend, "5,50 DM", 1);
    r.day = today;
    r.previous = before;
    return r;
}

struct StoredCase {
    const char* bytes;
    // Limit on the leading zeros that become underscores. With its point, the field 00000005 reads
    // 000000.05: a limit of 5 keeps one zero, _____0.05, while 6 keeps none, ______.05.
    int maxUnderscores;
    const char* text;
};

class StoredPriceText : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredPriceText, TurnsLeadingZerosIntoUnderscores) {
    EXPECT_EQ(positions::storedPriceText(entry(GetParam().bytes), GetParam().maxUnderscores), GetParam().text);
}

// The sign follows the price after two spaces. A sign of two spaces is kept, so that text ends in
// four of them, whereas two NUL bytes add nothing.
INSTANTIATE_TEST_SUITE_P(Cases, StoredPriceText,
                         ::testing::Values(StoredCase{"05039300012345G ", 5, "___123.45  G "},
                                           StoredCase{"05039300000005~~", 5, "_____0.05  "},
                                           StoredCase{"05039300000005b ", 6, "______.05  b "},
                                           StoredCase{"05039309999999PS", 5, "_99999.99  PS"},
                                           StoredCase{"05039300100000  ", 6, "__1000.00    "}));

// A row without an entry still shows a price, _____0.00, but no sign. The row's number stands
// again behind \x05, and the literals are split there because the digit would otherwise belong to
// the hex escape.
TEST(PriceEntryLine, ShowsFifteenNameCharactersAndTheHiddenNumber) {
    EXPECT_EQ(positions::priceEntryLine(row(3, "ALPHA BETA GAMMA DELTA", entry("05039300012345G "))),
              "3\t| ALPHA BETA GAMM\t| ___123.45  G \t\x05"
              "3");
    EXPECT_EQ(positions::priceEntryLine(row(12, "ZINC", std::nullopt)), "12\t| ZINC\t| _____0.00\t\x05"
                                                                        "12");
}

struct ChangeCase {
    const char* today; // price field, or nullptr for no entry
    const char* before;
    const char* tail; // the line from the previous day's column on
};

class OverviewLine : public ::testing::TestWithParam<ChangeCase> {};

// The null check has to come first, as a null pointer cannot be joined to a string. The field must
// have eight digits, which make up 16 characters together with the date and the sign.
std::optional<PriceEntry> priced(const char* field) {
    if (!field) {
        return std::nullopt;
    }
    return entry(std::string("050393") + field + "G ");
}

TEST_P(OverviewLine, DifferenceDirectionAndPercentage) {
    const ChangeCase& c = GetParam();
    const DayPriceRow r = row(7, "ALPHA", priced(c.today), priced(c.before));
    const std::string line = positions::overviewLine(r, positions::priceChange(r));
    // Starts at the DM of the dividend: the next separator opens the displayed day's column, and
    // the one after it the previous day's, where the compared tail begins. A position name
    // containing DM would move the start too far left.
    const std::size_t previousColumn = line.find("\t| ", line.find("\t| ", line.find("DM") + 1) + 1);
    ASSERT_NE(previousColumn, std::string::npos) << line;
    EXPECT_EQ(line.substr(previousColumn), c.tail);
}

// The percentage is taken of the lower price: 80 to 100 and 100 to 80 both give 20/80 = 25.00, and
// only the + or - tells the direction. A rise from 0.01 to 100.00 would be 999900 percent and is
// shown as >9999. Equal prices give zeros without a direction.
INSTANTIATE_TEST_SUITE_P(Cases, OverviewLine,
                         ::testing::Values(ChangeCase{"00010000", "00008000",
                                                      "\t| ____80.00  G \t| ___20.00 +\t 25.00\t\x05"
                                                      "7"},
                                           ChangeCase{"00008000", "00010000",
                                                      "\t| ___100.00  G \t| ___20.00 -\t 25.00\t\x05"
                                                      "7"},
                                           ChangeCase{"00005000", "00010000",
                                                      "\t| ___100.00  G \t| ___50.00 -\t 100.00\t\x05"
                                                      "7"},
                                           ChangeCase{"00010000", "00000001",
                                                      "\t| ______.01  G \t| ___99.99 +\t >9999\t\x05"
                                                      "7"},
                                           ChangeCase{"00010000", "00010000",
                                                      "\t| ___100.00  G \t| ____0.00\t 0.00\t\x05"
                                                      "7"},
                                           // Without a price on one of the days there is nothing to compare.
                                           ChangeCase{"00010000", nullptr,
                                                      "\t| _____0.00\t| \t \t\x05"
                                                      "7"},
                                           ChangeCase{nullptr, "00010000",
                                                      "\t| ___100.00  G \t| \t \t\x05"
                                                      "7"},
                                           // Differences are exact: single-precision arithmetic would show 65432.10.
                                           ChangeCase{"06543311", "00000100",
                                                      "\t| _____1.00  G \t| 65432.11 +\t >9999\t\x05"
                                                      "7"},
                                           ChangeCase{"00001234", "00001000",
                                                      "\t| ____10.00  G \t| ____2.34 +\t 23.40\t\x05"
                                                      "7"}));

// Only the first three letters of the type text "AKT Aktie" reach the type column.
TEST(OverviewLine, LeadingColumns) {
    const DayPriceRow r = row(2, "BETA ST", std::nullopt);
    EXPECT_TRUE(positions::overviewLine(r, {}).starts_with("2\t| AKT\t| BETA ST\t| 5,50 DM\t| _____0.00\t| "));
}

// The AKT that begins the name must not count as a type. A line without separators has no type
// column, so it does not match even when its whole text is the wanted type.
TEST(LineHasType, LooksOnlyAtTheTypeColumn) {
    const std::string line = "4\t| AKI\t| AKT HOLDING\t| \t| _____0.00";
    EXPECT_TRUE(positions::lineHasType(line, "AKI"));
    EXPECT_FALSE(positions::lineHasType(line, "AKT"));
    EXPECT_FALSE(positions::lineHasType("AKI", "AKI"));
}

class ReadDayPrices : public TempDirTest {
protected:
    // Encodes each record into a buffer of the fixed record size and joins them without
    // separators, so the order of the vector is the order of the file and of the rows read from
    // it.
    void writePositions(const std::vector<positions::PositionRecord>& records) const {
        std::string bytes;
        for (const auto& record : records) {
            std::array<char, positions::kPositionRecordSize> raw{};
            positions::encodePosition(record, raw);
            bytes.append(raw.data(), raw.size());
        }
        writeBytes("aktdef.000", bytes);
    }
};

// Every position gets a row, numbered from 1. NOFILE has no price file, which leaves both days
// empty without making the read fail. The two days are looked up independently, so Y2K can have a
// previous price and none for the displayed day.
TEST_F(ReadDayPrices, FindsTheFirstEntryOfEachDayInFileOrder) {
    writePositions({position("ALPHA", "AKT Aktie"), position("NOFILE", "AKT Aktie"), position("Y2K", "FON Fond")});
    writeBytes("ALPHAFFF.AKT", "03019900001000b "   // 3.1.1999: a year before
                               "03010000002000G "   // the displayed day
                               "31129900001500~~"   // the trading day before
                               "03010000003000B "); // a later entry of the same day is not seen
    writeBytes("Y2KFFFFF.FON", "31129900000700  ");
    std::vector<DayPriceRow> rows;
    ASSERT_EQ(positions::readDayPrices(dir(), {day(3, 1, 2000), day(31, 12, 1999)}, rows), core::FileStatus::ok);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].priceFile, "ALPHAFFF.AKT");
    // Asserted because the lines below dereference both optionals.
    ASSERT_TRUE(rows[0].day && rows[0].previous);
    EXPECT_EQ(positions::priceOf(*rows[0].day), 20.0);
    EXPECT_EQ(rows[0].day->sign, (std::array<char, 2>{'G', ' '}));
    EXPECT_EQ(positions::priceOf(*rows[0].previous), 15.0);
    EXPECT_EQ(rows[1].number, 2);
    EXPECT_FALSE(rows[1].day || rows[1].previous);
    EXPECT_FALSE(rows[2].day);
    ASSERT_TRUE(rows[2].previous);
    EXPECT_EQ(positions::priceOf(*rows[2].previous), 7.0);
}

// Paging back from 1.1.1980 reaches 1979, whose two year digits are those of 2079.
TEST_F(ReadDayPrices, ADayBeforeTheFirstYearMatchesNoEntry) {
    writePositions({position("ALPHA", "AKT Aktie")});
    // The first entry carries the same six characters, 311279, that 31.12.1979 would give. A
    // comparison of the text alone would therefore find 10.00 for the previous day, although the
    // entry belongs to 2079.
    writeBytes("ALPHAFFF.AKT", "31127900001000b "
                               "01018000002000G ");
    std::vector<DayPriceRow> rows;
    ASSERT_EQ(positions::readDayPrices(dir(), {day(1, 1, 1980), day(31, 12, 1979)}, rows), core::FileStatus::ok);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(rows[0].day);
    EXPECT_EQ(positions::priceOf(*rows[0].day), 20.0);
    EXPECT_FALSE(rows[0].previous);
}

// Long files are passed over in runs of entries: the first entry of each day must still be the one found, in
// runs in date order, out of order, around a damaged entry and in the last entries that make no run.
TEST_F(ReadDayPrices, LongFilesGiveTheFirstEntryOfEachDayAsAPlainScanDoes) {
    const std::array<std::string, 2> keys = {"050393", "040393"}; // the displayed day and the day before
    // The fixed seed gives the same files on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<PositionRecord> records;
    std::vector<std::string> files;
    for (int f = 0; f < 24; ++f) {
        std::string bytes;
        // Between 900 and 3899 entries. The days stop at 28 so that every random date exists in
        // its month.
        const int count = 900 + static_cast<int>(random() % 3000);
        for (int i = 0; i < count; ++i) {
            // Room for the six date digits, eight price digits and two spaces, plus the NUL that
            // snprintf adds; the NUL is not appended to the file.
            char text[17];
            const int d = 1 + static_cast<int>(random() % 28);
            const int m = 1 + static_cast<int>(random() % 12);
            std::snprintf(text, sizeof text, "%02d%02d%02d%08d  ", d, m, 80 + static_cast<int>(random() % 20),
                          static_cast<int>(random() % 100000));
            bytes.append(text, 16);
        }
        // the wanted days somewhere (or nowhere), a second entry of a day later, a damaged entry now and then
        for (const std::string& key : keys) {
            // Writes each wanted day over the date of up to two entries. Where there are two, the
            // one nearer the start of the file has to be found.
            for (int n = static_cast<int>(random() % 3); n > 0; --n)
                bytes.replace(16 * (random() % count), 6, key);
        }
        // Offset 8 is the third digit of the price, so in about half of the files one entry has a
        // legible date but a price that is no number. The expected value is decoded from the same
        // bytes, which lets even such an entry be compared.
        if (random() % 2)
            bytes[16 * (random() % count) + 8] = 'x';
        if (f % 4 == 0)
            bytes.replace(bytes.size() - 16, 6, keys[f % 2]); // only in the entries after the last run
        records.push_back(position("P" + std::to_string(f), "AKT Aktie"));
        files.push_back(positions::priceFileName(records.back()));
        writeBytes(files.back(), bytes);
    }
    writePositions(records);
    std::vector<DayPriceRow> rows;
    ASSERT_EQ(positions::readDayPrices(dir(), {day(5, 3, 1993), day(4, 3, 1993)}, rows), core::FileStatus::ok);
    ASSERT_EQ(rows.size(), files.size());
    for (std::size_t f = 0; f < files.size(); ++f) {
        const std::string bytes = readBytes(files[f]);
        // The plain scan to compare with: it visits every entry from the start, and a key already
        // found is not looked up again, so the first match stays.
        std::array<std::optional<PriceEntry>, 2> expected;
        for (std::size_t at = 0; at < bytes.size(); at += 16)
            for (std::size_t k = 0; k < keys.size(); ++k)
                if (!expected[k] && bytes.compare(at, 6, keys[k]) == 0)
                    expected[k] = entry(bytes.substr(at, 16));
        SCOPED_TRACE(files[f]);
        EXPECT_EQ(rows[f].day, expected[0]);
        EXPECT_EQ(rows[f].previous, expected[1]);
    }
}

TEST_F(ReadDayPrices, NoPositionFileGivesNoRows) {
    // Begins with one row to show that earlier content is dropped. A missing position file counts
    // as an empty list and not as an error.
    std::vector<DayPriceRow> rows(1);
    EXPECT_EQ(positions::readDayPrices(dir(), {day(5, 3, 1993), day(4, 3, 1993)}, rows), core::FileStatus::ok);
    EXPECT_TRUE(rows.empty());
}

// Unlike the stored dates, day and month are not padded and the year has all four digits.
TEST(DayText, NoLeadingZerosFullYear) {
    EXPECT_EQ(positions::dayText(day(5, 3, 1993)), "5.3.1993");
    EXPECT_EQ(positions::dayText(day(31, 12, 2001)), "31.12.2001");
}

} // namespace
