/*
 * Checks the 190-byte position record and the operations on the file that strings such records
 * together. The tests work in a temporary directory: they insert, read and delete through the
 * functions under test, and write or read raw bytes where the exact content matters. Places
 * returned by an insertion and numbers given to a deletion count from 1, whereas readPosition()
 * counts from 0. A refused or failed change has to leave the file as it was.
 */
#include "positions/position_file.h"
#include "positions/price_file.h"
#include "records.h"
#include "temp_dir.h"

#include <sys/resource.h>

#include <csignal>

namespace {

using core::FileStatus;
using positions::PositionRecord;

// Building the string from the iterator pair keeps every NUL byte, so comparisons cover the full
// record and not just the text up to the first NUL.
std::string bytesOf(const PositionRecord& record) {
    std::array<char, positions::kPositionRecordSize> bytes{};
    positions::encodePosition(record, bytes);
    return {bytes.begin(), bytes.end()};
}

// The name starts at byte 0, the type at 26, the dividend at 52 and the remark at 63. Existing
// files depend on these offsets, so the expected bytes are put together by hand rather than with
// the encoder.
TEST(PositionRecord, LayoutIsByteExact) {
    PositionRecord record = position("ALPHA", "AKT Aktie", "Zeile 1\r\nZeile 2");
    core::setFieldText(record.dividend, "2,50 DM", 1);
    std::string expected(190, '\0');
    expected.replace(0, 5, "ALPHA");
    expected.replace(26, 9, "AKT Aktie");
    expected.replace(52, 7, "2,50 DM");
    expected.replace(63, 16, "Zeile 1\r\nZeile 2");
    EXPECT_EQ(bytesOf(record), expected);

    // The remark takes 101 bytes from 63, so 164 is the first byte behind it and 189 the last of
    // the record. Bytes in this stretch must survive decoding and encoding, or rewriting a file
    // would wipe them.
    expected[164] = 'r';
    expected[189] = 'z';
    std::array<char, 190> raw{};
    std::copy(expected.begin(), expected.end(), raw.begin());
    const PositionRecord decoded = positions::decodePosition(raw);
    EXPECT_EQ(bytesOf(decoded), expected);
    EXPECT_EQ(core::fieldText(decoded.remark), "Zeile 1\r\nZeile 2");
}

// A name may use all 26 bytes and a remark all 101, without a closing NUL. Readers must therefore
// stop at the field length; byte 26, the first of the type, shows that nothing spilled over.
TEST(PositionRecord, FullFieldsCarryNoTerminator) {
    PositionRecord record;
    std::fill(record.name.begin(), record.name.end(), 'N');
    std::fill(record.remark.begin(), record.remark.end(), 'R');
    const std::string bytes = bytesOf(record);
    EXPECT_EQ(bytes.substr(0, 26), std::string(26, 'N'));
    EXPECT_EQ(bytes.substr(63, 101), std::string(101, 'R'));
    EXPECT_EQ(bytes[26], '\0');
}

class PositionFileTest : public TempDirTest {
protected:
    // Returns the names in file order. Any status other than ioError is accepted here.
    std::vector<std::string> names() const {
        std::vector<PositionRecord> records;
        EXPECT_NE(positions::readPositions(dir(), records), core::FileStatus::ioError);
        std::vector<std::string> out;
        for (const auto& r : records) {
            out.emplace_back(core::fieldText(r.name));
        }
        return out;
    }
    // Hands back the place of the new record, counted from 1. It uses EXPECT because gtest's
    // ASSERT macros need a function that returns void.
    int insert(const std::string& name, const std::string& type, const std::string& remark = "") {
        const auto result = positions::insertPosition(dir(), position(name, type, remark));
        EXPECT_EQ(result.status, FileStatus::ok) << name;
        return result.place;
    }
};

// The sort key is the type code followed by the first 8 name bytes, compared as unsigned bytes. A
// new record goes behind those with an equal key.
TEST_F(PositionFileTest, InsertsAtTheSortedPlace) {
    struct Step {
        std::string name, type;
        int place;
    };
    // Each place holds only at the moment of insertion, so the order of the steps matters: the
    // first MITTE goes in at 1 and ends up as record 4 after ZETA, ALPHA and ALPHAB have moved in
    // before it.
    const std::vector<Step> steps = {
        {"MITTE", "AKT Aktie", 1},
        {"ZETA", "AKI Aktienindex", 1}, // AKI sorts before AKT whatever the name
        {"ALPHA", "AKT Aktie", 2},
        {"ALPHAB", "AKT Aktie", 3},   // the shorter name sorts first: its NUL is below 'B'
        {"\xC4RGER", "AKT Aktie", 5}, // bytes compare unsigned: 0xC4 after every ASCII letter
        {"BETA", "WKV (Wechselkurs Verkauf)", 6},
        {"MITTE", "AKT Aktie", 5}, // equal key: after the older record
        {"MITTELWERT", "AKT Aktie", 6},
        {"MITTELWEAA", "AKT Aktie", 7}, // only 8 name bytes count: equal key, so after "MITTELWERT"
    };
    for (const auto& s : steps) {
        EXPECT_EQ(insert(s.name, s.type), s.place) << s.name;
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"ZETA", "ALPHA", "ALPHAB", "MITTE", "MITTE", "MITTELWERT",
                                                 "MITTELWEAA", "\xC4RGER", "BETA"}));
    EXPECT_EQ(positions::positionCount(dir()), 9);
}

TEST_F(PositionFileTest, EqualKeysKeepTheirAge) {
    insert("SAME", "AKT Aktie", "old");
    insert("SAME", "AKT Aktie", "new");
    // An ASSERT, because the loop below dereferences the records at index 0 to 2 and needs all
    // three to exist.
    ASSERT_EQ(insert("SAME", "AKT Aktie", "newest"), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(core::fieldText(positions::readPosition(dir(), i)->remark),
                  (std::vector<std::string>{"old", "new", "newest"})[static_cast<std::size_t>(i)]);
    }
}

// A missing file counts as zero positions. With A and B stored, index 1 is B, while 2 and -1 lie
// outside and give an empty result.
TEST_F(PositionFileTest, ReadPositionByIndex) {
    EXPECT_FALSE(positions::readPosition(dir(), 0));
    EXPECT_EQ(positions::positionCount(dir()), 0);
    insert("B", "AKT Aktie");
    insert("A", "AKT Aktie");
    EXPECT_EQ(core::fieldText(positions::readPosition(dir(), 1)->name), "B");
    EXPECT_FALSE(positions::readPosition(dir(), 2));
    EXPECT_FALSE(positions::readPosition(dir(), -1));
}

// The insertion has to extend the file that is there, giving 2 * 190 = 380 bytes. A second file in
// lower case would split the positions over two files.
TEST_F(PositionFileTest, FindsAnOldUpperCaseFile) {
    writeBytes("AKTDEF.000", bytesOf(position("OLD", "AKT Aktie")));
    EXPECT_EQ(insert("PLUS", "AKT Aktie"), 2);
    EXPECT_EQ(readBytes("AKTDEF.000").size(), 380u);
    EXPECT_FALSE(std::filesystem::exists(path("aktdef.000")));
}

// The slash would end up in the name of the price file. The refusal comes before anything is
// written, so not even an empty position file appears.
TEST_F(PositionFileTest, RefusesARecordWhosePriceFileWouldLeaveTheDirectory) {
    EXPECT_EQ(positions::insertPosition(dir(), position("AB/CD", "AKT Aktie")).status, FileStatus::unsafeName);
    EXPECT_FALSE(std::filesystem::exists(path("aktdef.000")));
}

// Number 2 is deleted twice: first it is B, then C, which has moved up. B's price file stays
// because the flag is false, C's goes with its record. Once the last record is deleted, the
// position file itself disappears.
TEST_F(PositionFileTest, DeleteRemovesTheRecordAndOptionallyItsPriceFile) {
    insert("A", "AKT Aktie");
    insert("B", "AKT Aktie");
    insert("C", "AKT Aktie");
    writeBytes("BFFFFFFF.AKT", "prices");
    writeBytes("CFFFFFFF.AKT", "prices");
    ASSERT_EQ(positions::deletePosition(dir(), 2, false), FileStatus::ok);
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "C"}));
    EXPECT_TRUE(std::filesystem::exists(path("BFFFFFFF.AKT")));
    ASSERT_EQ(positions::deletePosition(dir(), 2, true), FileStatus::ok);
    EXPECT_EQ(names(), (std::vector<std::string>{"A"}));
    EXPECT_FALSE(std::filesystem::exists(path("CFFFFFFF.AKT")));
    ASSERT_EQ(positions::deletePosition(dir(), 1, true), FileStatus::ok); // no price file: nothing to remove
    EXPECT_FALSE(std::filesystem::exists(path("aktdef.000")));
}

// With one record, 0 and 2 are the nearest numbers outside the range on either side. A missing
// file gives the same status as a wrong number.
TEST_F(PositionFileTest, DeleteOfAMissingNumberChangesNothing) {
    insert("A", "AKT Aktie");
    const std::string before = readBytes("aktdef.000");
    EXPECT_EQ(positions::deletePosition(dir(), 0, true), FileStatus::notFound);
    EXPECT_EQ(positions::deletePosition(dir(), 2, true), FileStatus::notFound);
    EXPECT_EQ(readBytes("aktdef.000"), before);
    std::filesystem::remove(path("aktdef.000"));
    EXPECT_EQ(positions::deletePosition(dir(), 1, true), FileStatus::notFound);
}

TEST_F(PositionFileTest, RewritesThatWouldDropRecordsAreRefused) {
    std::string full;
    // The "<=" makes one record more than the limit. Even deleting one, which would leave exactly
    // the limit, is refused.
    for (int i = 0; i <= core::kMaxLoopRecords; ++i) {
        full += bytesOf(position("P" + std::to_string(i), "AKT Aktie"));
    }
    writeBytes("aktdef.000", full);
    EXPECT_EQ(positions::insertPosition(dir(), position("NEW", "AKT Aktie")).status, FileStatus::tooManyRecords);
    EXPECT_EQ(positions::deletePosition(dir(), 1, false), FileStatus::tooManyRecords);
    EXPECT_EQ(readBytes("aktdef.000").size(), full.size());
}

TEST_F(PositionFileTest, AFailedRewriteLeavesTheFileIntact) {
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
        insert(name, "AKT Aktie");
    }
    const std::string before = readBytes("aktdef.000");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write exceeds the file size limit. Ignored, it
    // lets the write fail with an error that the insertion can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, since a process may raise that again up to the hard limit.
    // Six records make 1140 bytes, and the seventh would need 1330.
    rlimit small = saved;
    small.rlim_cur = before.size(); // the new content is one record longer
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto inserted = positions::insertPosition(dir(), position("G", "AKT Aktie"));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit and the signal handling apply to the whole process, so both are back in place
    // before the checks and the tests that follow.
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(inserted.status, FileStatus::ioError);
    EXPECT_EQ(inserted.place, 0);
    EXPECT_EQ(readBytes("aktdef.000"), before);
}

} // namespace
