// Files the start-up reads or converts: version-1.0 positions, inventory counts, the program directory.

#include "depots/depot_entry.h"
#include "positions/position_file.h"
#include "shell/inventory.h"
#include "shell/program_directory.h"
#include "shell/version1_conversion.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Files are composed byte by byte in the old or the current record layout, handed to the
// conversion, counting and directory functions in a temporary directory, and compared with the
// exact bytes or counts expected. The small helpers build the fixed-width records, in which zero
// bytes fill up short text. For the conversions the tests cover success, a second run with nothing
// left to do, and refusals that must leave the files as they were.
std::string padded(std::string text, std::size_t width) {
    text.resize(width, '\0');
    return text;
}

// An old position is 52 bytes, name and type of 26 each. The current record starts with the same
// 52 bytes and adds 138 more, which makes 190.
std::string oldPosition(const std::string& name, const std::string& type) {
    return padded(name, 26) + padded(type, 26);
}

using Version1Conversion = TempDirTest;

TEST_F(Version1Conversion, OldRecordsBecomeFullRecordsWithEmptyTail) {
    writeBytes("aktdef.000", oldPosition("ALPHA", "AKT Aktie") + oldPosition("BETA", "AKI Aktienindex") +
                                 oldPosition("GAMMA", "SON Sonstige"));
    ASSERT_EQ(shell::convertVersion1Positions(dir()), core::FileStatus::ok);

    const std::string bytes = readBytes("aktdef.000");
    ASSERT_EQ(bytes.size(), 3 * positions::kPositionRecordSize);
    // The second record is checked because its place shows the new spacing: BETA moves from byte
    // 52 to byte 190.
    EXPECT_EQ(bytes.substr(190, 52), oldPosition("BETA", "AKI Aktienindex"));
    EXPECT_EQ(bytes.substr(190 + 52, 138), std::string(138, '\0'));
    EXPECT_EQ(positions::positionCount(dir()), 3);
}

TEST_F(Version1Conversion, LeavesCurrentFilesAndMissingFilesAlone) {
    // 26 and 164 bytes make one record of the current size, which must not be taken for an old
    // one.
    const std::string current = padded("ALPHA", 26) + padded("AKT Aktie", 164);
    writeBytes("AKTDEF.000", current); // found regardless of case
    ASSERT_EQ(shell::convertVersion1Positions(dir()), core::FileStatus::ok);
    EXPECT_EQ(readBytes("AKTDEF.000"), current);

    // Text behind byte 52 shows that the record is a current one, since an old record ends there.
    // With 18 more bytes the file has 208, exactly 4 times 52, so its length alone would pass for
    // old records. The other torn file has 220 bytes, a multiple of neither 52 nor 190.
    std::string withRemark = current;
    withRemark.replace(52, 4, "2,50");
    withRemark.replace(63, 9, "Bemerkung");
    // Torn last records: one fits neither record size, one has a length of 4 old records.
    for (const std::string& torn : {current + current.substr(0, 30), withRemark + current.substr(0, 18)}) {
        writeBytes("AKTDEF.000", torn);
        EXPECT_EQ(shell::convertVersion1Positions(dir()), core::FileStatus::invalid) << torn.size();
        EXPECT_EQ(readBytes("AKTDEF.000"), torn);
    }

    std::filesystem::remove(path("AKTDEF.000"));
    // A missing file is no error, and the conversion must not create an empty one.
    ASSERT_EQ(shell::convertVersion1Positions(dir()), core::FileStatus::ok);
    EXPECT_FALSE(std::filesystem::exists(path("aktdef.000")));
}

// An old depot entry: name, purchase date, price and quantity, sale date, price and quantity.
std::string oldDepotEntry(const std::string& name, const std::string& bought, std::int32_t boughtCount,
                          const std::string& sold, std::int32_t soldCount) {
    // The old quantity is a four-byte integer with the lowest byte first, so 7 becomes 07 00 00
    // 00. The cast to unsigned makes the shift work on the bit pattern, so -1 gives four bytes of
    // FF.
    auto binary = [](std::int32_t value) {
        std::string bytes(4, '\0');
        for (std::size_t i = 0; i < 4; ++i)
            bytes[i] = static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i) & 0xFF);
        return bytes;
    };
    // Name 26, date and price 14, quantity 4, and again 14 and 4 for the sale: 62 bytes for one
    // old entry.
    return padded(name, 26) + bought + binary(boughtCount) + sold + binary(soldCount);
}

// Six fee fields of eight digits each, which the old entries do not have and the new ones get as
// zeros.
const std::string kFees(48, '0');

TEST_F(Version1Conversion, OldDepotEntriesBecomeEntriesOfANewDepotInNumberOrder) {
    // ALPHA is not sold yet, which its sale shows by 14 zeros and the quantity 0; BETA has both
    // parts.
    writeBytes("AKTDEP.000", oldDepotEntry("ALPHA", "05039300012345", 7, std::string(14, '0'), 0) +
                                 oldDepotEntry("BETA", "01019200000100", 50, "02029300000250", 123456));
    // The new depot's number consists of ones, so its record belongs between these two, behind
    // "0ALT" and before "A1".
    writeBytes("DEPDEF.000", padded("0ALT", 226) + padded("A1", 226)); // digits sort before letters
    ASSERT_EQ(shell::convertVersion1DepotEntries(dir()), core::FileStatus::ok);

    const std::string entries = readBytes("11111111.111");
    // A new entry has 298 bytes: 158 that start with the name, then 70 each for purchase and sale,
    // made up of quantity 8, date 6, price 8 and fees 48.
    ASSERT_EQ(entries.size(), 2 * depots::kDepotEntrySize);
    EXPECT_EQ(entries.substr(0, 158), padded("ALPHA", 158));
    // Quantity, date and price, then six fee fields, for the purchase and for the sale.
    const auto part = [](std::string quantity, const char* date, const char* price) {
        return quantity + date + price + kFees;
    };
    // The quantity gets two decimal places, so 7 becomes 00000700, while date and price are taken
    // over digit by digit.
    EXPECT_EQ(entries.substr(158, 140),
              part("00000700", "050393", "00012345") + part("00000000", "000000", "00000000"));
    EXPECT_EQ(entries.substr(298 + 158, 140),
              part("00005000", "010192", "00000100") + part("12345600", "020293", "00000250"));
    // The old file must be gone after success, or the next start would add its entries again.
    EXPECT_FALSE(std::filesystem::exists(path("AKTDEP.000")));

    // 155 bytes for the part with the number and 71 for the one with the name make a depot record
    // of 226 bytes.
    std::string depot = padded("111111111111111", 155) + padded("unbenamtes Depot aus V 1.0", 71);
    const std::string depots = readBytes("DEPDEF.000");
    EXPECT_EQ(depots, padded("0ALT", 226) + depot + padded("A1", 226));

    // Once converted, nothing is left to convert.
    ASSERT_EQ(shell::convertVersion1DepotEntries(dir()), core::FileStatus::ok);
    EXPECT_EQ(readBytes("11111111.111"), entries);
    EXPECT_EQ(readBytes("DEPDEF.000"), depots);
}

TEST_F(Version1Conversion, DepotFileIsCreatedAndEntriesAlreadyThereAreKept) {
    const std::string kept = padded("KEPT", 298);
    // The file of the new depot already holds an entry; the converted one must be added behind it
    // and not replace it. There is no DEPDEF.000 yet, so the conversion has to create it with this
    // one depot.
    writeBytes("11111111.111", kept);
    writeBytes("AKTDEP.000", oldDepotEntry("ALPHA", "05039300012345", 1, std::string(14, '0'), 0));
    ASSERT_EQ(shell::convertVersion1DepotEntries(dir()), core::FileStatus::ok);
    EXPECT_EQ(readBytes("11111111.111").substr(0, 298), kept);
    EXPECT_EQ(readBytes("11111111.111").size(), 2 * depots::kDepotEntrySize);
    EXPECT_EQ(readBytes("DEPDEF.000"), padded("111111111111111", 155) + padded("unbenamtes Depot aus V 1.0", 71));
}

TEST_F(Version1Conversion, QuantityBeyondTheFieldTouchesNoFile) {
    // The field has eight digits, two of them decimals, so 999999 would just fit as 99999900 while
    // 1000000 needs nine digits. A negative quantity cannot be written at all.
    for (const std::int32_t quantity : {1000000, -1}) {
        // Only the sale is out of range. The valid purchase must not be converted alone.
        const std::string old = oldDepotEntry("ALPHA", "05039300012345", 3, "06039300012345", quantity);
        writeBytes("AKTDEP.000", old);
        EXPECT_EQ(shell::convertVersion1DepotEntries(dir()), core::FileStatus::invalid) << quantity;
        EXPECT_EQ(readBytes("AKTDEP.000"), old);
        EXPECT_FALSE(std::filesystem::exists(path("11111111.111")));
        EXPECT_FALSE(std::filesystem::exists(path("DEPDEF.000")));
    }
}

TEST_F(Version1Conversion, MoreOldEntriesThanALoopTakesAreNotDropped) {
    std::string old;
    // The loop includes its limit, so the file holds exactly one entry more than kMaxLoopRecords.
    for (int i = 0; i <= core::kMaxLoopRecords; ++i)
        old += oldDepotEntry("ALPHA", "05039300012345", 1, std::string(14, '0'), 0);
    writeBytes("AKTDEP.000", old);
    EXPECT_EQ(shell::convertVersion1DepotEntries(dir()), core::FileStatus::tooManyRecords);
    // The entries are neither cut to the limit nor converted in part; the old file stays as long
    // as it was.
    EXPECT_EQ(readBytes("AKTDEP.000").size(), old.size());
    EXPECT_FALSE(std::filesystem::exists(path("11111111.111")));
}

using Inventory = TempDirTest;

TEST_F(Inventory, CountsEveryKindOfRecord) {
    // Two depot records, whose entry files are named after the first characters of the number,
    // filled up with F: DEP1 leads to DEP1FFFF.FFF.
    std::string depotsFile = padded("DEP1", 226) + padded("111111111111111", 226);
    writeBytes("DEPDEF.000", depotsFile);
    // Three entries here and two whole ones in the next file give the five expected below.
    writeBytes("DEP1FFFF.FFF", std::string(3 * 298, '0'));
    writeBytes("11111111.111", std::string(2 * 298 + 17, '0')); // a torn last record does not count
    writeBytes("A0000000.000", std::string(4 * 475, 'x'));
    std::string banks;
    // Only slots 2 and 7 name a bank. A slot with "Kein Eintrag" is empty and must not count,
    // although its record is there.
    for (int slot = 0; slot < 10; ++slot)
        banks += padded(slot == 2 || slot == 7 ? "Sparkasse" : "Kein Eintrag", 105);
    writeBytes("KONTNAM.000", banks);

    const shell::InventoryCounts counts = shell::countInventory(dir());
    EXPECT_EQ(counts.depots, 2);
    EXPECT_EQ(counts.depotEntries, 5);
    EXPECT_EQ(counts.addresses, 4);
    EXPECT_EQ(counts.bankConnections, 2);
    EXPECT_EQ(counts.prices.positions, 0);
}

TEST_F(Inventory, MissingFilesCountZero) {
    const shell::InventoryCounts counts = shell::countInventory(dir());
    EXPECT_EQ(counts.depots + counts.depotEntries + counts.addresses + counts.bankConnections, 0);
    // Without prices there is no earliest date, and the result says so by an empty optional
    // instead of some zero date.
    EXPECT_FALSE(counts.prices.earliest.has_value());
}

TEST_F(Inventory, DefinitionFilesThatCannotBeReadAreReported) {
    // A directory in a file's place opens but cannot be read, as a file without read permission for root.
    for (const char* name : {"aktdef.000", "DEPDEF.000"}) {
        SCOPED_TRACE(name);
        std::filesystem::create_directory(path(name));
        const shell::InventoryCounts counts = shell::countInventory(dir());
        EXPECT_EQ(counts.unreadableFiles, std::vector<std::string>{name});
        EXPECT_EQ(counts.depots + counts.prices.positions, 0);
        // The directory is removed again so that the next round reports only its own file.
        std::filesystem::remove(path(name));
    }
}

using ProgramDirectory = TempDirTest;

TEST_F(ProgramDirectory, ChoosesInTheDocumentedOrder) {
    const auto exe = root_ / "bin";
    const auto xdg = root_ / "xdg";
    std::filesystem::create_directories(exe);
    std::string error;

    // Every source is set at first. Each step then takes away the one just chosen, so the next in
    // order has to show.
    shell::DirectoryChoice choice{root_ / "arg", root_ / "env", exe, xdg, root_ / "home"};
    EXPECT_EQ(shell::chooseProgramDirectory(choice, error), root_ / "arg");
    choice.dirArgument.reset();
    EXPECT_EQ(shell::chooseProgramDirectory(choice, error), root_ / "env");
    choice.homeVariable.reset();
    // An executable directory without data is not taken.
    EXPECT_EQ(shell::chooseProgramDirectory(choice, error), xdg / "tickora");
    // An empty settings file is enough to mark the executable's directory as one with data, and it
    // then comes before the XDG directory, which is still set.
    writeBytes("bin/TICKORAX.CFG", "");
    EXPECT_EQ(shell::chooseProgramDirectory(choice, error), exe);
    std::filesystem::remove(exe / "TICKORAX.CFG");
    choice.xdgDataHome.reset();
    // With no other source left, the choice falls to the usual data directory below the home
    // directory, and the function also creates it with its parents.
    EXPECT_EQ(shell::chooseProgramDirectory(choice, error), root_ / "home/.local/share/tickora");
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "home/.local/share/tickora"));
}

TEST_F(ProgramDirectory, ReportsADirectoryThatCannotBeCreated) {
    // A regular file stands where the parent directory would be, so creating "sub" below it fails
    // even for root.
    writeBytes("file", "x");
    std::string error;
    shell::DirectoryChoice choice{root_ / "file" / "sub", {}, root_, {}, {}};
    // An empty path is the sign of failure, and the reason comes back in error.
    EXPECT_TRUE(shell::chooseProgramDirectory(choice, error).empty());
    EXPECT_NE(error.find("kann nicht angelegt werden"), std::string::npos);
}

} // namespace
