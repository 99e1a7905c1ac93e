/*
 * Tests the bank connection file and the payment form layout by direct function calls, without
 * running the dialogs. The file tests write slots into a temporary directory and compare raw bytes
 * as well as what is read back, since both the record layout and the list lines made from it must
 * hold. The form tests follow a text from its field to its place in tenths of a unit and on to
 * pixels.
 */
#include "addresses/bank_connections.h"
#include "addresses/payment_form.h"
#include "records.h"
#include "temp_dir.h"

namespace addresses {
namespace {

using core::FileStatus;

using test::emptyBankFile;

class BankFile : public TempDirTest {};

TEST_F(BankFile, ANewFileHoldsTenEmptySlots) {
    EXPECT_FALSE(bankFileExists(dir()));
    EXPECT_EQ(countBankConnections(dir()), 0);
    ASSERT_EQ(createBankFile(dir()), FileStatus::ok);
    EXPECT_EQ(readBytes(kBankFileName), emptyBankFile());
    EXPECT_EQ(countBankConnections(dir()), 0);
    // The name of a temporary file: none may be left beside the finished bank file.
    EXPECT_FALSE(std::filesystem::exists(path("tmp.tmp")));
}

TEST_F(BankFile, SlotsThroughTheirListLines) {
    // What the dialog's list holds goes into the file byte for byte: a 15-character account without a
    // terminator, a cleared slot with blanks.
    const SlotLines filled{"Sparkasse Köln", "Hans Müller", "Giro", "37050198\t| 123456789012345", ""};
    const SlotLines cleared = clearedSlotLines();
    std::array<BankConnection, kBankSlots> slots;
    slots.fill(emptyBankConnection());
    slots[0] = connectionOfLines(filled[0], filled[1], filled[2], filled[3]);
    slots[2] = connectionOfLines(cleared[0], cleared[1], cleared[2], cleared[3]);
    ASSERT_EQ(writeBankSlots(dir(), slots), FileStatus::ok);

    // Ten records of 105 bytes make 1050. Slot index 2 therefore begins at byte 210, and index 1
    // between the two stays an empty record.
    const std::string file = readBytes(kBankFileName);
    ASSERT_EQ(file.size(), 1050u);
    EXPECT_EQ(file.substr(0, 105), test::filledSlotBytes());
    EXPECT_EQ(file.substr(210, 105), test::clearedSlotBytes());
    // A cleared slot does not count as a connection, although its bytes were written.
    EXPECT_EQ(countBankConnections(dir()), 1);

    BankSlots read;
    ASSERT_EQ(readBankSlots(dir(), read), FileStatus::ok);
    // The fifth line is the divider of the list. It is not stored, so it comes back as 200 dashes
    // although `filled` holds an empty text there.
    EXPECT_EQ(slotLines(read[0]), (SlotLines{"Sparkasse Köln", "Hans Müller", "Giro", "37050198\t| 123456789012345",
                                             std::string(200, '-')}));
    // readBankSlot counts from 1 while the array counts from 0. Number 11 lies past the ten slots
    // and yields nothing.
    EXPECT_EQ(readBankSlot(dir(), 1), read[0]);
    EXPECT_FALSE(readBankSlot(dir(), 11));
}

TEST_F(BankFile, AShortFileShowsItsMissingSlotsEmpty) {
    // One whole record and seven bytes of a second: the incomplete one counts as missing, yet
    // reading still reports ok. The file must also be found under its name in small letters.
    writeBytes("kontnam.000", emptyBankFile().substr(0, kBankRecordSize) + "partial");
    BankSlots slots;
    ASSERT_EQ(readBankSlots(dir(), slots), FileStatus::ok);
    ASSERT_TRUE(slots[0]);
    EXPECT_FALSE(slots[1]);
    EXPECT_EQ(slotLines(slots[1])[0], "");
    EXPECT_EQ(slotLines(slots[1])[3], "\t| ");
    EXPECT_FALSE(readBankSlot(dir(), 2));
}

TEST(PaymentForm, OffsetTexts) {
    EXPECT_EQ(offsetText(0), "0.0");
    EXPECT_EQ(offsetText(49), "4.9");
    // Empty or unreadable text means no offset. "x.5" gives 0, not 5, so a bad first part spoils
    // the whole text.
    for (const auto& [text, tenths] :
         std::vector<std::pair<std::string, int>>{{"0.0", 0}, {"1.5", 15}, {"4.9", 49}, {"", 0}, {"x.5", 0}})
        EXPECT_EQ(offsetTenths(text), tenths) << text;
}

TEST(PaymentForm, TextsAndTheirPlaces) {
    FormTexts texts;
    // Each text carries its field index, so a swapped or dropped field can be recognised in the
    // result.
    for (std::size_t i = 0; i < kFormFieldCount; ++i)
        texts[i] = "t" + std::to_string(i);
    using Places = std::vector<std::tuple<std::string, int, int>>;
    const auto places = [](FormKind kind, const FormTexts& form) {
        Places out;
        for (const PlacedText& text : formLayout(kind, form))
            out.emplace_back(text.text, text.column, text.row);
        return out;
    };
    // The payer's bank and bank code are not printed on the transfer form.
    EXPECT_EQ(places(FormKind::transfer, texts), (Places{{"t0", 8, 10},
                                                         {"t1", 8, 19},
                                                         {"t2", 105, 19},
                                                         {"t3", 8, 27},
                                                         {"t4", 84, 37},
                                                         {"t5", 8, 45},
                                                         {"t6", 8, 53},
                                                         {"t7", 8, 62},
                                                         {"t9", 8, 70}}));
    // Cash on delivery: the payer and the address as one text.
    EXPECT_EQ(std::get<0>(places(FormKind::cashOnDelivery, texts).back()), "t7 t8");
    // Empty fields yield no entry at all, not an empty text at their place.
    EXPECT_EQ(places(FormKind::transfer, FormTexts{}), Places{});

    constexpr int kCentimetre = 117;
    EXPECT_EQ(formPixels(0, 8, kCentimetre), 93);             // 0.8 cm units
    // Offset and place are added before the division. Converted one by one they would give 175 +
    // 93 = 268 pixels; together they give 23 * 117 / 10 = 269.
    EXPECT_EQ(formPixels(15, 8, kCentimetre), 23 * 117 / 10); // 1.5 + 0.8
    EXPECT_EQ(formPixels(5, 10, kCentimetre), 15 * 117 / 10); // 0.5 + 1.0

    // The comma and blank stay even when the second part is empty.
    EXPECT_EQ(cashOnDeliveryPayer("Beta", ""), "Beta, ");
    EXPECT_EQ(cashOnDeliveryAddress("80331", "München", "Weg 2"), "80331 München, Weg 2");
}

} // namespace
} // namespace addresses
