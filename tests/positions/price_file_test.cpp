/*
 * Checks how a day's price becomes a 16-byte record and back, how a position's name and type give
 * its price file's name, and how such files are read and updated. The expected strings spell out
 * the record: six digits of date, eight of price, two sign characters. The file tests build
 * entries with entry(), store them in a temporary directory and compare the raw bytes with
 * bytesOf(), so their results rest on the encoding tested first.
 */
#include "days.h"
#include "positions/price_file.h"
#include "positions/price_sign.h"
#include "records.h"
#include "temp_dir.h"

#include <set>

namespace {

using core::CalendarDay;
using core::FileStatus;
using positions::PriceEntry;

// Built from the array's bounds and not as a C string, so the two zero bytes of an entry without a
// sign stay in and the length is the full record.
std::string bytesOf(const PriceEntry& entry) {
    std::array<char, positions::kPriceEntrySize> bytes{};
    positions::encodePriceEntry(entry, bytes);
    return {bytes.begin(), bytes.end()};
}

// EXPECT reports a refused entry but lets the test go on, so value_or supplies a default entry
// where dereferencing an empty optional would be undefined.
PriceEntry entry(CalendarDay date, double price, std::string_view sign = "") {
    const auto made = positions::makePriceEntry(date, price, sign);
    EXPECT_TRUE(made);
    return made.value_or(PriceEntry{});
}

struct EntryCase {
    CalendarDay date;
    double price;
    std::string sign;
    std::string bytes;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << text(c.date) << " " << c.price;
}

class MakePriceEntry : public ::testing::TestWithParam<EntryCase> {};

// Runs each case both ways: the made entry must encode to the expected bytes, and those same bytes
// must decode to an equal entry.
TEST_P(MakePriceEntry, BytesAndBack) {
    const auto& c = GetParam();
    const auto made = positions::makePriceEntry(c.date, c.price, c.sign);
    ASSERT_TRUE(made);
    EXPECT_EQ(bytesOf(*made), c.bytes);
    EXPECT_EQ(positions::entryDate(*made), c.date);
    EXPECT_DOUBLE_EQ(positions::priceOf(*made), c.price);
    std::array<char, 16> raw{};
    std::copy(c.bytes.begin(), c.bytes.end(), raw.begin());
    EXPECT_EQ(positions::decodePriceEntry(raw), *made);
}

// The price is written in hundredths, zero-filled: 123.45 becomes 00012345. An empty sign is
// stored as two zero bytes, two blanks as blanks. The zero bytes need the explicit length 16, as a
// string made from the bare literal would end before them.
INSTANTIATE_TEST_SUITE_P(Cases, MakePriceEntry,
                         ::testing::Values(EntryCase{day(5, 3, 1993), 123.45, "G ", "05039300012345G "},
                                           EntryCase{day(17, 12, 2026), 1.5, "b ", "17122600000150b "},
                                           EntryCase{day(1, 1, 2000), 99999.99, "PS", "01010009999999PS"},
                                           EntryCase{day(31, 12, 2079), 0.05, "",
                                                     std::string("31127900000005\0\0", 16)},
                                           EntryCase{day(29, 2, 1980), 0.0, "  ", "29028000000000  "}));

// The two-digit year covers 1980 to 2079, so the days just outside are refused, as is 31 April.
// Prices run from 0 to 99999.99. A sign has either no characters or two; a single "G" is not
// padded here.
TEST(MakePriceEntry, RefusesWhatTheRecordCannotHold) {
    EXPECT_FALSE(positions::makePriceEntry(day(1, 1, 2080), 1, ""));
    EXPECT_FALSE(positions::makePriceEntry(day(31, 12, 1979), 1, ""));
    EXPECT_FALSE(positions::makePriceEntry(day(31, 4, 1993), 1, ""));
    EXPECT_FALSE(positions::makePriceEntry(day(1, 1, 1993), 100000, ""));
    EXPECT_FALSE(positions::makePriceEntry(day(1, 1, 1993), -1, ""));
    EXPECT_FALSE(positions::makePriceEntry(day(1, 1, 1993), 1, "G"));
}

// Day, month and year are each read as two characters up to the first non-digit, and a field
// without a leading digit counts as 0. So "x1109a" gives day 0, month 10 and year 9, which is
// 2009. The result need not be a real calendar day.
TEST(EntryDate, ReadsTheCenturyWindow) {
    const std::vector<std::pair<std::string, CalendarDay>> cases = {{"050393", day(5, 3, 1993)},
                                                                    {"171226", day(17, 12, 2026)},
                                                                    {"311299", day(31, 12, 1999)},
                                                                    {"010100", day(1, 1, 2000)},
                                                                    {"0103 0", day(1, 3, 2000)},
                                                                    {"x1109a", day(0, 10, 2009)},
                                                                    {"0103:0", day(1, 3, 2000)},
                                                                    {"01/390", day(1, 0, 1990)},
                                                                    {"\xB9"
                                                                     "11293",
                                                                     day(0, 12, 1993)}};
    for (const auto& [text, date] : cases)
        EXPECT_EQ(positions::rawEntryDate(text.c_str()), date) << text;
}

// The first six characters are the whole part and the last two the decimals, and reading stops at
// the first non-digit. "0001234X" is therefore 123 and .4, while "0001 345" stops within the whole
// part and gives 1, not 0.01.
TEST(PriceOf, ReadsDigitsUpToTheFirstOther) {
    const std::vector<std::pair<std::string, double>> cases = {
        {"00012345", 123.45}, {"09999999", 99999.99}, {"00000000", 0}, {"0001 345", 1}, {"0001234X", 123.4}};
    for (const auto& [text, value] : cases) {
        PriceEntry e;
        std::copy(text.begin(), text.end(), e.price.begin());
        EXPECT_DOUBLE_EQ(positions::priceOf(e), value) << text;
    }
}

struct NameCase {
    std::string name;
    std::string type;
    std::string file;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.file;
}

class PriceFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(PriceFileName, Forms) {
    EXPECT_EQ(positions::priceFileName(position(GetParam().name, GetParam().type)), GetParam().file);
}

// The name is cut or filled with F to eight characters, blanks become F too, and the first three
// characters of the type form the extension: "BETA ST" gives BETAFSTF.AKT. Umlauts turn into plain
// lower-case vowels, but \xDF stays. A slash passes through unchanged; refusing it is left to the
// functions that open the file.
INSTANTIATE_TEST_SUITE_P(Cases, PriceFileName,
                         ::testing::Values(NameCase{"ALPHA", "AKT Aktie", "ALPHAFFF.AKT"},
                                           NameCase{"BETA ST", "AKT Aktie", "BETAFSTF.AKT"},
                                           NameCase{"GAMMA", "AKI Aktienindex", "GAMMAFFF.AKI"},
                                           NameCase{"ABC", "AKT Aktie", "ABCFFFFF.AKT"},
                                           NameCase{"LONGNAMEXYZ", "SON Sonstige", "LONGNAME.SON"},
                                           NameCase{"\xC4\xD6\xDC\xE4\xF6\xFC\xDF", "AKT Aktie",
                                                    "aouaou\xDF"
                                                    "F.AKT"},
                                           NameCase{"M", "MUA (M\xFCnzen Ankauf)", "MFFFFFFF.MUA"},
                                           NameCase{"", "", "FFFFFFFF.FFF"},
                                           NameCase{"AB/CD", "AKT Aktie", "AB/CDFFF.AKT"}));

// The offered codes stand in one string without separators, 32 characters for 16 codes, hence the
// step of two. Meanings are padded with blanks to a fixed 19 characters, while an entry without a
// sign, two zero bytes, has an empty meaning.
TEST(PriceSigns, OfferedCodesAllHaveNineteenCharacterMeanings) {
    ASSERT_EQ(positions::kOfferedSignCodes.size(), 32u);
    std::set<std::string_view> offered;
    for (std::size_t i = 0; i < 32; i += 2) {
        const auto code = positions::kOfferedSignCodes.substr(i, 2);
        offered.insert(code);
        EXPECT_EQ(positions::signMeaning(code).size(), 19u) << code;
    }
    // The set drops repeated codes, so this compares the number of distinct codes with the size of
    // the table.
    EXPECT_EQ(offered.size(), positions::kPriceSigns.size());
    // The counted codes are the offered ones without the first pair, in the same order.
    EXPECT_EQ(positions::kOfferedSignCodes.substr(2), positions::kCountedSignCodes);
    EXPECT_EQ(positions::signMeaning("IK"), "in Konkurs         ");
    EXPECT_EQ(positions::signMeaning("A "), "Berechtigungsaktien");
    EXPECT_EQ(positions::signMeaning(std::string_view("\0\0", 2)), "");
}

class PriceFileTest : public TempDirTest {
protected:
    std::string file() const { return readBytes("ALPHAFFF.AKT"); }
    FileStatus store(const PriceEntry& e) const { return positions::storeDayPrice(dir(), "ALPHAFFF.AKT", e); }
};

// Entries stay in the order they were first stored, not in date order: 1 March lands behind 8
// March. A zero price for a new date writes nothing, but for a date already in the file it
// overwrites that entry.
TEST_F(PriceFileTest, ReplacesTheSameDateInPlaceAndAppendsOthers) {
    const PriceEntry first = entry(day(5, 3, 1993), 10);
    const PriceEntry second = entry(day(8, 3, 1993), 11);
    const PriceEntry earlier = entry(day(1, 3, 1993), 9);
    const PriceEntry changed = entry(day(8, 3, 1993), 12.5, "B ");
    struct Step {
        PriceEntry stored;
        std::string expected;
    };
    // The steps build on each other, each expecting the file the one before left behind, so a
    // failed store ends the test.
    const std::vector<Step> steps = {
        {first, bytesOf(first)},
        {second, bytesOf(first) + bytesOf(second)},
        {earlier, bytesOf(first) + bytesOf(second) + bytesOf(earlier)},
        {changed, bytesOf(first) + bytesOf(changed) + bytesOf(earlier)},
        {entry(day(9, 3, 1993), 0), bytesOf(first) + bytesOf(changed) + bytesOf(earlier)},
        {entry(day(5, 3, 1993), 0), bytesOf(entry(day(5, 3, 1993), 0)) + bytesOf(changed) + bytesOf(earlier)},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        ASSERT_EQ(store(steps[i].stored), FileStatus::ok) << i;
        EXPECT_EQ(file(), steps[i].expected) << i;
    }
    std::vector<PriceEntry> read;
    // The lower-case name must find the file that was stored in upper case.
    ASSERT_EQ(positions::readPriceEntries(dir(), "alphafff.akt", read), FileStatus::ok);
    EXPECT_EQ(read, (std::vector<PriceEntry>{entry(day(5, 3, 1993), 0), changed, earlier}));
}

TEST_F(PriceFileTest, AZeroPriceStartsNoFile) {
    ASSERT_EQ(store(entry(day(5, 3, 1993), 0)), FileStatus::ok);
    EXPECT_FALSE(std::filesystem::exists(path("ALPHAFFF.AKT")));
}

// Only two year digits are stored, and "26" sorts before "99" as text; the comparison must use the
// decoded dates, where 2026 follows 1999.
TEST_F(PriceFileTest, YearsOfBothCenturiesAreDifferentDates) {
    ASSERT_EQ(store(entry(day(17, 12, 1999), 1)), FileStatus::ok);
    ASSERT_EQ(store(entry(day(17, 12, 2026), 2)), FileStatus::ok);
    std::vector<PriceEntry> read;
    ASSERT_EQ(positions::readPriceEntries(dir(), "ALPHAFFF.AKT", read), FileStatus::ok);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(std::string(read[1].year.begin(), read[1].year.end()), "26");
    EXPECT_EQ(positions::entryDate(read[1]), day(17, 12, 2026));
    EXPECT_LT(positions::entryDate(read[0]), positions::entryDate(read[1]));
}

// The file holds one whole entry and four stray bytes, 20 in all. The new entry must start at byte
// 16 and overwrite the remainder; appended at byte 20 it would be out of step with the 16-byte
// records.
TEST_F(PriceFileTest, AppendsAfterWholeEntriesOnly) {
    writeBytes("ALPHAFFF.AKT", bytesOf(entry(day(5, 3, 1993), 10)) + "0803");
    const PriceEntry next = entry(day(8, 3, 1993), 11);
    ASSERT_EQ(store(next), FileStatus::ok);
    EXPECT_EQ(file(), bytesOf(entry(day(5, 3, 1993), 10)) + bytesOf(next));
}

// One entry more than kMaxLoopRecords shows that neither reading nor the search for a date ends at
// that count. The second store of 6 March must find an entry that lies beyond it, or the day would
// be appended twice.
TEST_F(PriceFileTest, ReadingAndStoringTakeEntriesBeyondTheLoopLimit) {
    const std::string one = bytesOf(entry(day(5, 3, 1993), 10));
    std::string full;
    for (int i = 0; i < core::kMaxLoopRecords + 1; ++i) {
        full += one;
    }
    writeBytes("ALPHAFFF.AKT", full);
    std::vector<PriceEntry> read;
    ASSERT_EQ(positions::readPriceEntries(dir(), "ALPHAFFF.AKT", read), FileStatus::ok);
    EXPECT_EQ(read.size(), static_cast<std::size_t>(core::kMaxLoopRecords) + 1);
    // A new day is appended, and storing it again overwrites it where it stands.
    ASSERT_EQ(store(entry(day(6, 3, 1993), 1)), FileStatus::ok);
    EXPECT_EQ(file(), full + bytesOf(entry(day(6, 3, 1993), 1)));
    ASSERT_EQ(store(entry(day(6, 3, 1993), 2)), FileStatus::ok);
    EXPECT_EQ(file(), full + bytesOf(entry(day(6, 3, 1993), 2)));
}

TEST_F(PriceFileTest, MissingAndUnsafeFiles) {
    // Starts with one entry in the vector, so that the check for empty proves a missing file
    // clears old contents.
    std::vector<PriceEntry> read{PriceEntry{}};
    EXPECT_EQ(positions::readPriceEntries(dir(), "NOPRICES.AKT", read), FileStatus::notFound);
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(positions::storeDayPrice(dir(), "AB/CDFFF.AKT", entry(day(5, 3, 1993), 1)), FileStatus::unsafeName);
    EXPECT_EQ(positions::readPriceEntries(dir(), "..", read), FileStatus::unsafeName);
}

} // namespace
