/*
 * Checks how a trade entry is laid out in its 298 bytes and how a file of such entries grows,
 * changes and disappears. The DepotEntry tests work in memory: they encode an entry through
 * bytesOf(), compare raw bytes and decode them again. The EntryFile tests run in a temporary
 * directory and compare the whole file with the entries joined in the expected order, so a wrong
 * place shows as well as a wrong content. Their steps build on each other, since each one starts
 * from the file the step before it left.
 */
#include "core/fixed_text.h"
#include "depot_fixture.h"
#include "depots/entry_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace depots {
namespace {

constexpr char kFile[] = "DEP1FFFF.FFF";

// Only the name and the quantity differ from emptyEntry(), which is enough to tell entries apart
// when whole files are compared byte by byte.
DepotEntry purchase(const std::string& name, std::int64_t quantityCents) {
    DepotEntry entry = emptyEntry();
    core::setFieldText(entry.position, name, 1);
    entry.purchase.quantity = amountField(quantityCents);
    return entry;
}

std::string bytesOf(const DepotEntry& entry) {
    return test::entryBytes({entry});
}

// The offsets follow from the field widths: 26, 16, 16 and 100 bytes of text end at 158. Each side
// then takes 8 + 6 + 8 bytes for quantity, date and price and 6 x 8 for the fees, so the sale
// begins at 158 + 70 = 228 and the entry ends at 298.
TEST(DepotEntry, FieldsLieAtTheirOffsets) {
    DepotEntry entry = emptyEntry();
    core::setFieldText(entry.position, "ALPHA", 1);
    core::setFieldText(entry.orderNumber, "A-77", 1);
    core::setFieldText(entry.idNumber, "840400", 1);
    core::setFieldText(entry.remark, "Sparplan", 1);
    entry.purchase.quantity = amountField(150);
    setSideDate(entry.purchase, {5, 3, 1993});
    entry.purchase.price = amountField(12345);
    // Purchase fees run from 1 to 6 and sale fees from 11 to 16, so a swapped side or a shifted
    // fee changes the bytes.
    for (std::size_t fee = 0; fee < kFeeCount; ++fee) {
        entry.purchase.fees[fee] = amountField(static_cast<std::int64_t>(fee) + 1);
        entry.sale.fees[fee] = amountField(static_cast<std::int64_t>(fee) + 11);
    }
    entry.sale.quantity = amountField(9'999'999);
    setSideDate(entry.sale, {29, 2, 2004}); // years after 1999 go through the century window
    entry.sale.price = amountField(5);

    const std::string bytes = bytesOf(entry);
    ASSERT_EQ(bytes.size(), 298u);
    const struct {
        std::size_t offset;
        std::string text;
    } fields[] = {
        {0, std::string("ALPHA") + std::string(21, '\0')},
        {26, std::string("A-77") + std::string(12, '\0')},
        {42, std::string("840400") + std::string(10, '\0')},
        {58, std::string("Sparplan") + std::string(92, '\0')},
        {158, "00000150"
              "050393"
              "00012345"},
        {180, "00000001"
              "00000002"
              "00000003"
              "00000004"
              "00000005"
              "00000006"},
        {228, "09999999"
              "290204"
              "00000005"},
        {250, "00000011"
              "00000012"
              "00000013"
              "00000014"
              "00000015"
              "00000016"},
    };
    for (const auto& field : fields)
        EXPECT_EQ(bytes.substr(field.offset, field.text.size()), field.text) << field.offset;
    const DepotEntry back = decodeEntry(std::span<const char, kDepotEntrySize>(bytes.data(), kDepotEntrySize));
    EXPECT_EQ(back, entry);
    // The file holds only "04" for the year; reading must give 2004 back.
    EXPECT_EQ(sideDate(back.sale), (core::CalendarDay{29, 2, 2004}));
    EXPECT_TRUE(isSold(back));
}

TEST(DepotEntry, AmountFieldsReadAndWrite) {
    const struct {
        const char* field;
        std::int64_t cents;
        const char* text;
    } cases[] = {
        {"00000005", 5, "0.05"},   {"09999999", 9'999'999, "99999.99"}, {"00000000", 0, "0.00"},
        {"00000150", 150, "1.50"}, {"0001x234", 100, "1.00"}, // reading stops at the first non-digit
    };
    for (const auto& c : cases) {
        AmountField field;
        std::copy_n(c.field, 8, field.begin());
        EXPECT_EQ(amountCents(field), c.cents) << c.field;
        EXPECT_EQ(amountFieldText(field), c.text) << c.field;
    }
    const AmountField written = amountField(150);
    EXPECT_EQ(std::string(written.begin(), written.end()), "00000150");
}

TEST(DepotEntry, OlderEntriesWithoutSaleFieldsReadAsUnsold) {
    std::string bytes = bytesOf(purchase("ALPHA", 100));
    // These 14 bytes are the 8 of the quantity and the 6 of the date. They become NUL bytes, not
    // the digit '0', and must still read as zero amounts and a zero date.
    std::fill_n(bytes.begin() + 228, 14, '\0'); // sale quantity and date
    const DepotEntry entry = decodeEntry(std::span<const char, kDepotEntrySize>(bytes.data(), kDepotEntrySize));
    EXPECT_FALSE(isSold(entry));
    EXPECT_EQ(dateText(entry.sale), "00.00.00");
}

class EntryFile : public TempDirTest {};

TEST_F(EntryFile, EntriesAreAddedReplacedAndDeleted) {
    const DepotEntry a = purchase("A", 100), b = purchase("B", 200), c = purchase("C", 300), d = purchase("D", 400);
    ASSERT_EQ(appendEntries(dir(), kFile, std::array{a, b}), core::FileStatus::ok); // creates the file
    ASSERT_EQ(appendEntries(dir(), kFile, std::array{c}), core::FileStatus::ok);
    // Reading and replacing count entries from 0: with three entries, 1 is b and 3 is already past
    // the end.
    EXPECT_EQ(entryCount(dir(), kFile), 3);
    EXPECT_EQ(readEntry(dir(), kFile, 1), b);
    EXPECT_FALSE(readEntry(dir(), kFile, 3));

    // One rewrite puts the sold part in place and the remainder at the end.
    ASSERT_EQ(replaceEntry(dir(), kFile, 0, d, std::array{a}), core::FileStatus::ok);
    EXPECT_EQ(readBytes(kFile), bytesOf(d) + bytesOf(b) + bytesOf(c) + bytesOf(a));
    EXPECT_EQ(replaceEntry(dir(), kFile, 4, d), core::FileStatus::notFound);

    // Deleting counts from 1, unlike reading and replacing: 2 removes b, the second of d, b, c, a.
    ASSERT_EQ(deleteEntry(dir(), kFile, 2), core::FileStatus::ok);
    EXPECT_EQ(readBytes(kFile), bytesOf(d) + bytesOf(c) + bytesOf(a));
    // Number 1 is the first entry left each time, so three rounds empty the file.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(deleteEntry(dir(), kFile, 1), core::FileStatus::ok);
    EXPECT_FALSE(std::filesystem::exists(path(kFile))); // the last entry takes the file
    EXPECT_EQ(entryCount(dir(), kFile), 0);
}

TEST_F(EntryFile, FileBeyondTheLoopLimitIsNeverCutShort) {
    // The file is filled to exactly the limit, so one more entry must be refused. With one entry
    // beyond the limit, a delete must be refused too, because a rewrite that stopped at the limit
    // would lose the rest; the size at the end shows that nothing was lost.
    const std::string many(static_cast<std::size_t>(core::kMaxLoopRecords) * kDepotEntrySize, '0');
    writeBytes(kFile, many);
    EXPECT_EQ(appendEntries(dir(), kFile, std::array{purchase("A", 1)}), core::FileStatus::tooManyRecords);
    writeBytes(kFile, many + bytesOf(purchase("A", 1)));
    EXPECT_EQ(deleteEntry(dir(), kFile, 1), core::FileStatus::tooManyRecords);
    EXPECT_EQ(readBytes(kFile).size(), many.size() + kDepotEntrySize);
}

} // namespace
} // namespace depots
