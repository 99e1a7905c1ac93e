/*
 * Drives the two payment forms by script, from filling them out of the address and bank lists to
 * storing the alignment and printing. Both forms share their control numbers, but a picked address
 * fills the payee on the transfer form and the payer on the cash-on-delivery form, and a bank
 * connection fills the other side. SetUp writes one full address, one short one and a single bank
 * connection, which the tests then pick by line number. Printed places follow from the form's own
 * place, the stored offset and the margin.
 */
#include "addresses/address_file.h"
#include "addresses/bank_connections.h"
#include "core/settings_store.h"
#include "recording_print.h"
#include "records.h"
#include "script_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace addresses {
namespace {

using test::address;
using test::dumpedItems;
using test::shown;
using test::warningLine;

std::string edit(int id, const std::string& text) {
    return "control " + std::to_string(id) + " edit enabled visible " + platform::quoteText(text);
}

class PaymentForm : public test::RecordingPrint {
protected:
    void SetUp() override {
        // The base class goes first, because the lines below write into the directory it looks
        // after.
        RecordingPrint::SetUp();
        AddressRecord payee = address("Müller & Söhne", "80331", "München", "Hauptstraße 5");
        payee.setText(Field::zusatz1, "Einkauf");
        payee.setText(Field::bankinstitut, "Stadtsparkasse");
        payee.setText(Field::bankleitzahl, "70150000");
        payee.setText(Field::kontonummer, "1234567");
        dir_.write(kAddressFileName, test::fileOf({payee, address("ZETA AG", "1", "Ort", "Weg")}));
        std::array<BankConnection, kBankSlots> slots;
        slots.fill(emptyBankConnection());
        // Index 1 is the second slot, so its lines are items 5 to 9 of the bank list. The scripts
        // pick it by #5 or #6.
        slots[1] = connectionOfLines("Sparkasse Köln", "Hans Mustermann", "Giro", "37050198\t| 123456789012345");
        ASSERT_EQ(writeBankSlots(core::DataDir(dir_.path()), slots), core::FileStatus::ok);
    }
};

TEST_F(PaymentForm, TransferFormFromAnAddressAndABankConnection) {
    // The click on 111 opens the address list, where 102 takes the choice over; 117 opens the bank
    // list, where 108 does. Number 108 is therefore a button in the bank list and the payer's
    // field on the form, and the two dumps of it show different controls.
    const auto result = run("menu 6050\nclick 111\ndump 101\nselect 101 #0\nclick 102\n"
                            "click 117\ndump 108\nselect 101 #6\nclick 108\n"
                            "dump 101\ndump 104\ndump 103\ndump 102\ndump 108\ndump 109\ndump 110\ndump 115\n");
    // The pick list shows every address as stored.
    EXPECT_EQ(dumpedItems(result, 101, 0), (std::vector<std::string>{"> " + shown("Müller & Söhne\t| 80331 München", 1),
                                                                     shown("ZETA AG\t| 1 Ort", 2)}));
    EXPECT_TRUE(result.contains("control 108 button enabled visible \"&Auswählen\"")) << result.transcript;
    for (const auto& line : {edit(101, "Müller & Söhne"), edit(104, "Stadtsparkasse"), edit(103, "1234567"),
                             edit(102, "70150000"), edit(108, "Hans Mustermann"), edit(109, "123456789012345"),
                             edit(110, "37050198"), edit(115, "Sparkasse Köln")})
        EXPECT_TRUE(result.contains(line)) << line << "\n" << result.transcript;
}

TEST_F(PaymentForm, CashOnDeliveryFormTakesTheOtherSides) {
    // The bank connection is picked first here and fills the payee; the address then fills the
    // payer. #10 is the first line of slot 3, which was never filled, and picking it must
    // overwrite the payee's fields instead of leaving the old values.
    const auto result = run("menu 6060\ndump 109\ndump 132\ndump 117\n"
                            "click 117\nselect 101 #5\nclick 108\nclick 111\nselect 101 #0\nclick 102\n"
                            "dump 101\ndump 103\ndump 102\ndump 104\ndump 108\ndump 115\n"
                            // an empty slot: "Kein Eintrag" for the bank, blanks for the rest
                            "click 117\nselect 101 #10\nclick 108\ndump 101\ndump 104\n");
    EXPECT_TRUE(result.contains("control 109 edit enabled hidden \"\"")) << result.transcript;
    EXPECT_TRUE(result.contains("control 132 static enabled visible \"Anschrift\""));
    EXPECT_TRUE(result.contains("control 117 button enabled visible \"Empfänger...\""));
    // Both picks end up in one transcript, so field 101 is expected once with a name and once
    // empty. The payer's text joins name and first addition, his address joins postcode, town and
    // street.
    for (const auto& line : {edit(101, "Hans Mustermann"), edit(103, "123456789012345"), edit(102, "37050198"),
                             edit(104, "Sparkasse Köln"), edit(108, "Müller & Söhne, Einkauf"),
                             edit(115, "80331 München, Hauptstraße 5"), edit(101, ""), edit(104, "Kein Eintrag")})
        EXPECT_TRUE(result.contains(line)) << line << "\n" << result.transcript;
}

// The first pick takes the preselected first address. Later 131 browses to an address and 126
// deletes it; done twice with the question answered, this empties the book of two, so the last
// click on 111 finds nothing to list.
TEST_F(PaymentForm, OnlyAPickTakesAnAddressOver) {
    // An address is current after the first pick; "&Zurück" from the second list keeps the typed payee.
    const auto result = run("menu 6050\nclick 111\nclick 102\ntype 101 getippt\nclick 111\nselect 101 #1\nclick 2\n"
                            "dump 101\ndump 104\n"
                            "click 2\nmenu 3510\nclick 131\nclick 126\nanswer ok\nclick 126\nanswer ok\nclick 2\n"
                            "menu 6050\nclick 111\ndump 101\n");
    EXPECT_TRUE(result.contains(edit(101, "getippt"))) << result.transcript;
    // The bank of the first pick remains as well: leaving the second list by `click 2` touches
    // none of the fields.
    EXPECT_TRUE(result.contains(edit(104, "Stadtsparkasse")));
    // No address at all: the pick list does not open and says so.
    EXPECT_EQ(result.lines().at(result.lines().size() - 2), warningLine(911));
}

TEST_F(PaymentForm, TheAlignmentOfEachFormKindMovesItsPrintedTexts) {
    // The click on 126 stores the selected alignment and 116 prints. The transfer form is then
    // closed and opened again, so the dumps of 125 and 127 show what was stored, not what was just
    // selected.
    const auto result = run("menu 6050\ntype 101 Empfänger\ntype 109 4711\ntype 115 nicht gedruckt\n"
                            "select 125 1.5\nselect 127 0.5\nclick 126\nclick 116\ndump 101\nclick 2\n"
                            "menu 6050\ndump 125\ndump 127\nclick 2\n"
                            "menu 6060\ntype 101 Empfänger\ntype 108 Zahler,\ntype 115 80331 Ort, Weg\nclick 116\n"
                            "dump 101\ndump 125\n");
    EXPECT_TRUE(result.contains(warningLine(908))) << result.transcript;
    const std::string settings = dir_.read(core::kSettingsFileName);
    // Four texts of three characters, each closed by a zero byte: column and row offset of the
    // transfer form, then those of the other form. The length 16 is given because the text would
    // otherwise end at its first zero byte. The literal is split because "\0" directly followed by
    // a digit would be read as one longer octal escape.
    EXPECT_EQ(settings.substr(42, 16), std::string("1.5\0"
                                                   "0.5\0"
                                                   "0.0\0"
                                                   "0.0\0",
                                                   16));
    EXPECT_TRUE(result.contains("control 125 droplist enabled visible \"1.5\""));
    EXPECT_TRUE(result.contains("control 127 droplist enabled visible \"0.5\""));

    // One job per form, in the order of the script, which is how `texts` tells them apart.
    ASSERT_EQ(printer_.jobs().size(), 2u);
    constexpr int kCentimetre = 117; // the shipped margins add one unit each way
    const auto texts = [&](std::size_t job) {
        std::vector<std::tuple<std::string, int, int>> placed;
        for (const auto& text : test::pageTexts(printer_.jobs()[job]->pages.at(0)))
            placed.emplace_back(text.text, text.x, text.y);
        return placed;
    };
    // Transfer form with 1.5 and 0.5: the payee at 2.3 and 1.5 units; the payer's bank is not printed.
    EXPECT_EQ(texts(0), (std::vector<std::tuple<std::string, int, int>>{
                            {"Empfänger", 23 * kCentimetre / 10 + kCentimetre, 15 * kCentimetre / 10 + kCentimetre},
                            {"4711", 23 * kCentimetre / 10 + kCentimetre, 75 * kCentimetre / 10 + kCentimetre}}));
    // The cash-on-delivery form keeps its own offsets; its payer and address print as one text.
    EXPECT_TRUE(result.contains("control 125 droplist enabled visible \"0.0\""));
    // With offset 0 the places are 93 + 117 = 210 across, and 117 + 117 = 234 and 725 + 117 = 842
    // down. The transfer form's payee stood at 386 and 292, so its offsets have not leaked into
    // this form.
    EXPECT_EQ(texts(1), (std::vector<std::tuple<std::string, int, int>>{
                            {"Empfänger", 8 * kCentimetre / 10 + kCentimetre, 10 * kCentimetre / 10 + kCentimetre},
                            {"Zahler, 80331 Ort, Weg", 8 * kCentimetre / 10 + kCentimetre,
                             62 * kCentimetre / 10 + kCentimetre}}));
}

TEST_F(PaymentForm, AnAlignmentThatCannotBeStoredStillHoldsForThisRun) {
    // A directory under the name of the settings file makes storing fail, while the rest of the
    // run goes on.
    std::filesystem::create_directories(dir_.file(core::kSettingsFileName));
    const auto result = run("menu 6050\ntype 101 Empfänger\nselect 125 1.0\nclick 126\nclick 116\ndump 101\n");
    EXPECT_TRUE(result.contains(warningLine("Die Einstellung konnte nicht in TICKORAX.CFG gespeichert werden (an ihrer "
                                            "Stelle steht ein Verzeichnis) - sie gilt nur bis zum Programmende!")))
        << result.transcript;
    EXPECT_FALSE(result.contains(resources::loadString(908))) << result.transcript; // no success after it
    const auto texts = lastPage();
    ASSERT_EQ(texts.size(), 1u);
    // The selected 1.0 is 10 tenths and the payee's column 8, together 18: 210 + 117 = 327 pixels.
    // Without the offset kept in memory it would be 210.
    EXPECT_EQ(texts[0].x, 18 * 117 / 10 + 117);
}

} // namespace
} // namespace addresses
