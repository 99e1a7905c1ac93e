/*
 * Checks the layout of a depot record, the naming of entry files, and the inserting, changing and
 * removing of records against real files in a temporary directory. Most file tests compare whole
 * file bytes, so a wrong order, a lost record and a stray byte all show. The crash tests repeat
 * one change, killed one file operation later each time, with the starting files laid out again
 * between runs. Places count from 1 in what insertDepot and changeDepot return and in what
 * changeDepot and removeDepot take, while readDepot counts from 0.
 */
#include "core/fixed_text.h"
#include "crash_points.h"
#include "depot_fixture.h"
#include "depots/depot_file.h"
#include "depots/depot_number.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>

namespace depots {
namespace {

// Fills with zero bytes, but resize would also cut a longer text without notice, so the text must
// fit the width.
std::string padded(std::string text, std::size_t width) {
    text.resize(width, '\0');
    return text;
}

using test::depot;

std::string bytesOf(const DepotRecord& record) {
    return test::depotBytes({record});
}

TEST(DepotRecord, FieldsLieAtTheirOffsets) {
    DepotRecord record = depot("DEP-1", "Hauptdepot");
    core::setFieldText(record.bankNumber, "50010060", 1);
    core::setFieldText(record.remark, "Vermerk", 1);
    core::setFieldText(record.holderName, "M\xFCller", 1);
    core::setFieldText(record.holderAddress, "Hauptstr. 1", 1);
    const std::string bytes = bytesOf(record);
    // Two fields of 16, four of 41 and 30 bytes at the end make 226. The size must hold before the
    // bytes are viewed as a fixed-size span below, so a mismatch ends the test here.
    ASSERT_EQ(bytes.size(), 226u);
    // The last 30 bytes belong to no field set above and must come out as zeros.
    EXPECT_EQ(bytes, padded("DEP-1", 16) + padded("50010060", 16) + padded("Vermerk", 41) + padded("M\xFCller", 41) +
                         padded("Hauptstr. 1", 41) + padded("Hauptdepot", 41) + std::string(30, '\0'));
    EXPECT_EQ(decodeDepot(std::span<const char, kDepotRecordSize>(bytes.data(), kDepotRecordSize)), record);
}

// The name is the number filled with F to eleven characters, with a dot after the eighth. In the
// fourth case the umlaut becomes u and the blank becomes F, which gives MuLLERF7 and then FFF.
TEST(DepotRecord, EntryFileNameFollowsTheFirstElevenCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"DEP1", "DEP1FFFF.FFF"},
        {"111111111111111", "11111111.111"},
        {"DEPOT-1", "DEPOT-1F.FFF"},
        {"M\xFC"
         "LLER 7",
         "MuLLERF7.FFF"},
        {"ABCDEFGHIJKLMNO", "ABCDEFGH.IJK"},
    };
    for (const auto& [number, name] : cases)
        EXPECT_EQ(entryFileName(number), name) << number;
}

// The letter F is both the filling and a legal character of a number, so two numbers of different
// length can name one file. The comparison must therefore work on the derived names, not on the
// numbers.
TEST(DepotRecord, NumbersThatShareAnEntryFile) {
    EXPECT_TRUE(sameEntryFile("ABCDEFGHIJK1", "ABCDEFGHIJK2")); // differ after the 11th character
    EXPECT_TRUE(sameEntryFile("dep-1", "DEP-1"));
    EXPECT_TRUE(sameEntryFile("DEP1", "DEP1F")); // both DEP1FFFF.FFF
    EXPECT_FALSE(sameEntryFile("DEP1", "DEP2"));
}

// A new number is stored in capitals, while an existing one keeps its letter case. Umlauts turn
// into their base letter either way. A refused number leaves the stored text empty: 1012 stands
// for no input, 1011 for a character that is not allowed.
TEST(DepotNumber, TypedNumbersAreCheckedAndStored) {
    const struct {
        const char* typed;
        bool isNew;
        int refusal;
        const char* stored;
    } cases[] = {
        {"dep-1", true, 0, "DEP-1"},
        {"dep-1", false, 0, "dep-1"},
        {"Müller", true, 0, "MULLER"},
        {"Müller", false, 0, "Muller"},
        {"(a)@#$%&!-_", true, 0, "(A)@#$%&!-_"},
        {"", true, 1012, ""},
        {"A B", true, 1011, ""},
        {"A.B", false, 1011, ""},
        {"Straße", true, 1011, ""},
        {"A/B", true, 1011, ""},
    };
    for (const auto& c : cases) {
        const CheckedNumber checked = checkDepotNumber(c.typed, c.isNew);
        EXPECT_EQ(checked.refusal, c.refusal) << c.typed;
        EXPECT_EQ(checked.number, c.stored) << c.typed;
    }
}

class DepotFile : public TempDirTest {
protected:
    // Raw bytes instead of decoded records, so that comparisons also notice bytes outside the
    // fields and a changed file length.
    std::string depots() const { return readBytes("DEPDEF.000"); }
};

// Each position is the one right after that insert: C1 is first only until A1 goes in front of it,
// B1 then lands between them, and Z9 follows three records at place 4.
TEST_F(DepotFile, InsertKeepsTheOrderOfDepotNumbers) {
    EXPECT_EQ(insertDepot(dir(), depot("C1")).position, 1); // creates the file
    EXPECT_EQ(insertDepot(dir(), depot("A1")).position, 1);
    EXPECT_EQ(insertDepot(dir(), depot("B1")).position, 2);
    EXPECT_EQ(insertDepot(dir(), depot("Z9")).position, 4);
    // Equal in the first 11 bytes (the entry files differ in case only on other systems): after the older one.
    EXPECT_EQ(insertDepot(dir(), depot("ABCDEFGHIJKX")).status, core::FileStatus::ok);
    // A digit sorts before a letter, so A1 stands ahead of ABCDEFGHIJKX although it is shorter.
    EXPECT_EQ(depots(), bytesOf(depot("A1")) + bytesOf(depot("ABCDEFGHIJKX")) + bytesOf(depot("B1")) +
                            bytesOf(depot("C1")) + bytesOf(depot("Z9")));
    EXPECT_EQ(depotCount(dir()), 5);
    EXPECT_EQ(readDepot(dir(), 2), depot("B1"));
    // Five records have the indexes 0 to 4, so 5 is the first one past the end and gives no
    // record.
    EXPECT_FALSE(readDepot(dir(), 5));
}

TEST_F(DepotFile, TwoDepotsNeverShareAnEntryFile) {
    ASSERT_EQ(insertDepot(dir(), depot("DEP1")).status, core::FileStatus::ok);
    const std::string before = depots();
    // All three lead to DEP1FFFF.FFF: one through the filling letter, one through letter case, one
    // because its 12th character is cut off.
    for (const char* number : {"DEP1F", "dep1", "DEP1FFFFFFF9"})
        EXPECT_EQ(insertDepot(dir(), depot(number)).status, core::FileStatus::invalid) << number;
    ASSERT_EQ(insertDepot(dir(), depot("DEP2")).status, core::FileStatus::ok);
    // A change is held to the same rule as an insert, and a refused one must leave DEP2 as it was.
    EXPECT_EQ(changeDepot(dir(), 2, depot("DEP1F")).status, core::FileStatus::invalid);
    EXPECT_EQ(depots(), before + bytesOf(depot("DEP2")));
}

TEST_F(DepotFile, CountIgnoresATornLastRecord) {
    // 500 bytes are two records of 226 and a rest of 48, which does not count.
    writeBytes("depdef.000", std::string(500, 'x')); // found regardless of case
    EXPECT_EQ(depotCount(dir()), 2);
    EXPECT_EQ(depotCount(core::DataDir(path("missing"))), 0);
}

TEST_F(DepotFile, RemovingADepotTakesItsEntriesOnlyWhenAsked) {
    ASSERT_EQ(insertDepot(dir(), depot("A1")).status, core::FileStatus::ok);
    ASSERT_EQ(insertDepot(dir(), depot("B1")).status, core::FileStatus::ok);
    writeBytes("A1FFFFFF.FFF", std::string(298, '0'));
    writeBytes("B1FFFFFF.FFF", std::string(298, '0'));

    // Afterwards B1 has moved up to place 1, which is why the next removal names place 1 again.
    ASSERT_EQ(removeDepot(dir(), 1, false), core::FileStatus::ok);
    EXPECT_EQ(depots(), bytesOf(depot("B1")));
    EXPECT_TRUE(std::filesystem::exists(path("A1FFFFFF.FFF")));

    ASSERT_EQ(removeDepot(dir(), 1, true), core::FileStatus::ok);
    EXPECT_FALSE(std::filesystem::exists(path("B1FFFFFF.FFF")));
    EXPECT_FALSE(std::filesystem::exists(path("DEPDEF.000"))); // the last depot takes the file
    EXPECT_EQ(removeDepot(dir(), 1, true), core::FileStatus::notFound);
}

TEST_F(DepotFile, ChangedNumberTakesTheEntriesAlong) {
    ASSERT_EQ(insertDepot(dir(), depot("A1")).status, core::FileStatus::ok);
    ASSERT_EQ(insertDepot(dir(), depot("M1")).status, core::FileStatus::ok);
    writeBytes("A1FFFFFF.FFF", "entries");

    // Z1 sorts behind M1, so the record moves from place 1 to place 2, and its entry file gets the
    // name that belongs to the new number.
    const DepotPlace moved = changeDepot(dir(), 1, depot("Z1", "neu"));
    ASSERT_EQ(moved.status, core::FileStatus::ok);
    EXPECT_EQ(moved.position, 2);
    EXPECT_EQ(depots(), bytesOf(depot("M1")) + bytesOf(depot("Z1", "neu")));
    EXPECT_EQ(readBytes("Z1FFFFFF.FFF"), "entries");
    EXPECT_FALSE(std::filesystem::exists(path("A1FFFFFF.FFF")));

    // A change of letter case keeps the file, which is found regardless of case.
    ASSERT_EQ(changeDepot(dir(), 2, depot("z1")).status, core::FileStatus::ok);
    EXPECT_EQ(readBytes("Z1FFFFFF.FFF"), "entries");
}

TEST_F(DepotFile, ChangeThatWouldTakeOverAFileChangesNothing) {
    ASSERT_EQ(insertDepot(dir(), depot("A1")).status, core::FileStatus::ok);
    writeBytes("A1FFFFFF.FFF", "mine");
    // No depot record owns this file, so a check of the records alone would not see the clash. The
    // change has to look at the files as well, or the rename would replace these bytes.
    writeBytes("B1FFFFFF.FFF", "left over");
    const std::string before = depots();
    EXPECT_EQ(changeDepot(dir(), 1, depot("B1")).status, core::FileStatus::invalid);
    EXPECT_EQ(depots(), before);
    EXPECT_EQ(readBytes("A1FFFFFF.FFF"), "mine");
    EXPECT_EQ(readBytes("B1FFFFFF.FFF"), "left over");
}

TEST_F(DepotFile, FileBeyondTheLoopLimitIsNeverCutShort) {
    std::string many;
    // The comparison with <= makes one record more than the limit. Rewriting the file from a read
    // that stops at the limit would drop the rest, so each change has to refuse before it touches
    // either file.
    for (int i = 0; i <= core::kMaxLoopRecords; ++i)
        many += bytesOf(depot("D" + std::to_string(i)));
    writeBytes("DEPDEF.000", many);
    writeBytes("D0FFFFFF.FFF", "entries");
    EXPECT_EQ(insertDepot(dir(), depot("A")).status, core::FileStatus::tooManyRecords);
    EXPECT_EQ(removeDepot(dir(), 1, true), core::FileStatus::tooManyRecords);
    EXPECT_EQ(changeDepot(dir(), 1, depot("B")).status, core::FileStatus::tooManyRecords);
    EXPECT_EQ(depots().size(), many.size());
    EXPECT_TRUE(std::filesystem::exists(path("D0FFFFFF.FFF")));
}

TEST_F(DepotFile, UnreadableFileIsKept) {
    // A directory under the file's name exists but cannot be read as a file. Insert must report
    // that, not take it for a missing file and start a new one.
    std::filesystem::create_directory(path("DEPDEF.000"));
    EXPECT_EQ(insertDepot(dir(), depot("A")).status, core::FileStatus::ioError);
    EXPECT_TRUE(std::filesystem::is_directory(path("DEPDEF.000")));
}

// The depot file and the entry files as the next start finds them after a kill before each file operation
// of a change: the state before or the state after, never a mix.
class DepotCrash : public DepotFile {
protected:
    using Files = std::map<std::string, std::string>;

    // Names with a leading dot are left out, so a file under such a name does not count as a
    // difference.
    Files files() const {
        Files found;
        for (const auto& file : std::filesystem::directory_iterator(root_))
            if (file.path().filename().string().front() != '.')
                found[file.path().filename().string()] = readBytes(file.path().filename().string());
        return found;
    }
    // Clears everything, the dot files too, so that nothing a killed run left behind reaches the
    // next one.
    void lay(const Files& state) const {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directory(root_);
        for (const auto& [name, bytes] : state)
            writeBytes(name, bytes);
    }
    // With five file operations the runs 1 to 5 are killed and run 6 goes through, which ends the
    // loop with the finished change on disk. Both flags must be set in the end: without them a
    // change that was never killed, or only before it took effect, would pass as well.
    void expectOldOrNew(const Files& before, const Files& after, const std::function<void()>& change) {
        bool sawBefore = false;
        bool sawAfter = false;
        int n = 1;
        for (lay(before); testing_support::runKilledAt(n, change) == testing_support::CrashOutcome::killed; ++n) {
            // A kill can leave a change half done on disk, so recovery has to run before the files
            // are compared.
            ASSERT_EQ(core::recoverFileChanges(dir()), core::FileStatus::ok);
            const Files now = files();
            EXPECT_TRUE(now == before || now == after) << "killed before file operation " << n;
            sawBefore = sawBefore || now == before;
            sawAfter = sawAfter || now == after;
            lay(before);
        }
        EXPECT_EQ(files(), after);
        EXPECT_TRUE(sawBefore);
        EXPECT_TRUE(sawAfter);
    }
};

TEST_F(DepotCrash, DeletingADepotWithItsEntries) {
    // A mix would be the record A1 without its entries, or the entries without their record.
    const Files before{{"DEPDEF.000", bytesOf(depot("A1")) + bytesOf(depot("B1"))}, {"A1FFFFFF.FFF", "entries"}};
    const Files after{{"DEPDEF.000", bytesOf(depot("B1"))}};
    expectOldOrNew(before, after, [this] { (void)removeDepot(dir(), 1, true); }); // the files tell the outcome
}

TEST_F(DepotCrash, ChangingADepotNumberWithItsEntryFile) {
    const Files before{{"DEPDEF.000", bytesOf(depot("A1")) + bytesOf(depot("B1"))}, {"A1FFFFFF.FFF", "entries"}};
    // The record changes its number and its place while the entry file changes its name. A record
    // C1 beside A1FFFFFF.FFF would be a depot that has lost its entries.
    const Files after{{"DEPDEF.000", bytesOf(depot("B1")) + bytesOf(depot("C1"))}, {"C1FFFFFF.FFF", "entries"}};
    expectOldOrNew(before, after, [this] { (void)changeDepot(dir(), 1, depot("C1")); }); // the files tell the outcome
}

} // namespace
} // namespace depots
