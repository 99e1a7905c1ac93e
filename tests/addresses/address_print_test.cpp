/*
 * Checks the page breaks and text positions of the address printouts against the records of a
 * printer that only notes what is drawn. A test first writes the address file, and the settings
 * file where the layout matters, then runs a script and reads the recorded pages afterwards.
 * Expected places are built from the pixel constants below with integer division and compared
 * exactly, so a change of a margin, a font height or a line count shows up as a failed position.
 */
#include "addresses/address_file.h"
#include "core/settings_store.h"
#include "recording_print.h"
#include "records.h"
#include "script_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace addresses {
namespace {

using test::address;
using test::pageTexts;
using test::Texts;
using test::warningLine;

// The recording printer: 300 pixels per inch, fonts three times their screen size, a default font 16 pixels
// high and 8 wide; the shipped margins of 15 mm move everything by one centimetre unit.
constexpr int kCentimetre = 117;
constexpr int kLeft = 3 * 8 + kCentimetre; // the left start and the left margin
constexpr int kTop = 2 * 16 + kCentimetre; // the current y of a new job and the top margin
constexpr int kLabelLine = 13 * 3;
constexpr int kNormalLine = 10 * 3;

// Gives the first text that matches in full, or null when the page lacks it. The pointer leads
// into `texts`, so the caller keeps the page's texts in a named variable for as long as it uses
// the result.
const platform::TextRecord* find(const Texts& texts, std::string_view text) {
    const auto it = std::ranges::find_if(texts, [&](const auto& t) { return t.text == text; });
    return it == texts.end() ? nullptr : &*it;
}

// An exact x stands for one printed column, so this counts the lines or rows in it, headings at
// the same x included.
int countAt(const Texts& texts, int x) {
    return static_cast<int>(std::ranges::count_if(texts, [&](const auto& t) { return t.x == x; }));
}

class AddressPrint : public test::RecordingPrint {
protected:
    void book(const std::vector<AddressRecord>& records) {
        std::string bytes;
        for (const AddressRecord& record : records)
            bytes += test::bytesOf(record);
        dir_.write(kAddressFileName, bytes);
    }
    // n addresses "Name 01", "Name 02", ... which the lists show in that order.
    void numberedBook(int n) {
        // The leading zero makes text order equal number order, which holds up to 99: "Name 100"
        // would sort before "Name 11".
        std::vector<AddressRecord> records;
        for (int i = 1; i <= n; ++i) {
            const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
            records.push_back(address("Name " + number, "10115", "Ort " + number, "Weg " + number));
        }
        book(records);
    }
    void layout(void (*change)(core::PersistedSettings&)) {
        // Each call starts from the shipped settings and replaces the whole file, so a second call
        // would drop the change of the first. It has to come before run(). A plain function
        // pointer takes only lambdas without captures.
        core::PersistedSettings settings = core::shippedSettings();
        change(settings);
        const auto image = core::settingsFileImage(settings);
        dir_.write(core::kSettingsFileName, std::string(image.begin(), image.end()));
    }
    const std::vector<std::vector<platform::DrawRecord>>& onlyJobPages() {
        // EXPECT is used because ASSERT compiles only in functions that return void. The returned
        // reference leads into the recorded job and lives no longer than that job.
        EXPECT_EQ(printer_.jobs().size(), 1u);
        return printer_.jobs().back()->pages;
    }
};

TEST_F(AddressPrint, LabelsFillSheetsOfTheLabelCount) {
    // Twelve addresses at five to a sheet fill two sheets and leave two labels on the third.
    numberedBook(12);
    const auto result = run("menu 3530\nclick 102\nclick 104\ndump 101\n");
    EXPECT_TRUE(result.contains(R"(print 506 "Adressen " pages=3 file="")")) << result.transcript;
    EXPECT_TRUE(result.contains(warningLine("Druckausgabe ist beendet !")));
    const auto& pages = onlyJobPages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(countAt(pageTexts(pages[0]), kLeft), 5 * 4); // five labels of four lines each
    EXPECT_EQ(countAt(pageTexts(pages[2]), kLeft), 2 * 4);
    const Texts second = pageTexts(pages[1]);
    const int pitch = 4 * kCentimetre; // 40 mm
    for (int onSheet = 0; onSheet < 5; ++onSheet) {
        // Adding 100 and cutting the first digit pads to two places: 6 + 0 + 100 = 106 becomes
        // "06", 6 + 4 + 100 = 110 becomes "10". The second sheet begins with the sixth address.
        const std::string name = "Name " + std::to_string(6 + onSheet + 100).substr(1);
        const auto* text = find(second, name);
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->x, kLeft);
        // The name is the second line of its label, hence one line height on top. For the third
        // label this is 149 + 2 * 468 + 39 = 1124.
        EXPECT_EQ(text->y, kTop + onSheet * pitch + kLabelLine) << name;
        EXPECT_EQ(text->font.height, kLabelLine);
        // Zusatz 1 has its empty line, then a blank line before the street.
        EXPECT_EQ(find(second, "Weg " + name.substr(5))->y, text->y + 3 * kLabelLine);
    }
}

TEST_F(AddressPrint, ALabelLengthInMillimetres) {
    layout([](core::PersistedSettings& s) { s.labelLength = 36; });
    // An address without a name takes no label and no place on the sheet.
    book({address("Name 01", "1", "O", "S"), address("", "2", "O", "S"), address("Name 03", "3", "O", "S")});
    run("menu 3530\nclick 102\nclick 104\ndump 101\n");
    const Texts texts = pageTexts(onlyJobPages().at(0));
    // 36 * 117 / 10 = 421 pixels, so the name stands at 149 + 421 + 39 = 609. One label length,
    // not two, shows that the nameless address left no gap.
    EXPECT_EQ(find(texts, "Name 03")->y, kTop + 36 * kCentimetre / 10 + kLabelLine);
    EXPECT_EQ(find(texts, "2 O"), nullptr);
}

TEST_F(AddressPrint, TheLetterBlockSitsWhereTheLetterFormatPutsIt) {
    for (const int format : {0, 1}) {
        SCOPED_TRACE(format);
        dir_.write(core::kSettingsFileName, "");
        // Each round begins without a settings file. Format 0 prints from that state, and only
        // format 1 writes a file of its own.
        std::filesystem::remove(dir_.file(core::kSettingsFileName));
        if (format == 1)
            layout([](core::PersistedSettings& s) { s.letterFormat = 1; });
        book({address("Name 01", "10115", "Berlin", "Weg 1")});
        run("menu 3510\nclick 131\nclick 155\ndump 103\n");
        // This test prints once per round, so it takes the latest job instead of onlyJobPages(),
        // which expects a single one.
        const Texts texts = pageTexts(printer_.jobs().back()->pages.at(0));
        const auto* salutation = find(texts, "Herrn");
        ASSERT_NE(salutation, nullptr);
        EXPECT_EQ(salutation->x, 5 * kCentimetre + kCentimetre);
        // The block is placed from the margin alone, without the start offsets in kLeft and kTop:
        // 409 + 117 = 526 pixels down for format 0 and 819 + 117 = 936 for format 1.
        EXPECT_EQ(salutation->y, (format == 0 ? 35 * kCentimetre / 10 : 7 * kCentimetre) + kCentimetre);
        EXPECT_EQ(find(texts, "10115 Berlin")->y, salutation->y + 5 * kLabelLine);
    }
}

TEST_F(AddressPrint, TheTableEndsAPageOneRowBeyondItsLines) {
    // One address more than the 61 rows a page takes, so the second page must hold exactly the
    // last one.
    numberedBook(62);
    const auto result = run("menu 3530\nclick 102\nclick 106\ndump 101\n");
    EXPECT_TRUE(result.contains(R"(print 510 "Adressen " pages=2 file="")")) << result.transcript;
    const auto& pages = onlyJobPages();
    // For right-aligned text the recorded x is the right edge, so names of different width still
    // share it: 3.5 * 300 = 1050.
    const int nameColumn = kLeft + 1050; // right-aligned at 3.5 inches
    EXPECT_EQ(countAt(pageTexts(pages.at(0)), nameColumn), 61);
    const Texts second = pageTexts(pages.at(1));
    EXPECT_EQ(countAt(second, nameColumn), 1);
    const auto* last = find(second, "Name 62");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->hAlign, platform::HAlign::Right);
    EXPECT_EQ(find(second, "10115 Ort 62")->x, kLeft + 2100);
}

TEST_F(AddressPrint, TheOverviewListPrintsItsSortOrderUnderItsHeadings) {
    numberedBook(62);
    // The click on 115 sorts by street, which makes the street the first column.
    const auto result = run("menu 3520\nclick 115\nclick 105\ndump 106\nclick 2\n");
    EXPECT_TRUE(result.contains(R"(print 502 "Adressen " pages=2 file="")")) << result.transcript;
    const auto& pages = onlyJobPages();
    const Texts first = pageTexts(pages.at(0));
    const Texts second = pageTexts(pages.at(1));
    ASSERT_NE(find(first, "Adressenübersicht"), nullptr);
    EXPECT_EQ(find(second, "Adressenübersicht"), nullptr);
    // The headings are looked up on the second page because they repeat there, unlike the title.
    // The first pair fixes the element type for the two braced ones after it.
    for (const auto& [heading, inches] : {std::pair{"Straße/ Nr.", 2.33}, {"Plz/ Ort", 4.66}, {"Name/ Fa.", 7.0}}) {
        const auto* text = find(second, heading);
        ASSERT_NE(text, nullptr) << heading;
        EXPECT_EQ(text->x, kLeft + static_cast<int>(inches * 300)) << heading;
    }
    EXPECT_EQ(countAt(first, kLeft + 699), 1 + 61); // heading and rows at 2.33 inches
    EXPECT_NE(find(second, "Weg 62"), nullptr);
}

TEST_F(AddressPrint, FullInformationPages) {
    AddressRecord full = address("Müller", "80331", "München", "Weg 1");
    full.setText(Field::telefon, "089 1");
    // Fifty letters fill the first printed line exactly, so the carriage return and the line feed
    // open the second one and become the two blanks before "bbb".
    full.setText(Field::bemerkung, std::string(50, 'a') + "\r\nbbb");
    book({full, address("Name 02", "1", "O", "S")});
    const auto result = run("menu 3530\nclick 102\nclick 108\ndump 101\n");
    EXPECT_TRUE(result.contains(R"(print 501 "Adressen " pages=2 file="")")) << result.transcript;
    const Texts texts = pageTexts(onlyJobPages().at(0));
    const auto* caption = find(texts, "Name:");
    const auto* value = find(texts, "Müller");
    ASSERT_TRUE(caption && value);
    EXPECT_EQ(caption->x, kLeft);
    EXPECT_EQ(value->x, kLeft + 6 * kCentimetre);
    EXPECT_EQ(value->y, caption->y);
    EXPECT_EQ(find(texts, "Anrede")->y, caption->y - kNormalLine);
    // One line lies between these two captions, which makes the distance two line heights, 60
    // pixels.
    EXPECT_EQ(find(texts, "PLZ:")->y, find(texts, "Zusatz2:")->y + 2 * kNormalLine);
    EXPECT_EQ(find(texts, "089 1")->x, kLeft + 6 * kCentimetre);
    EXPECT_EQ(find(texts, "Anschrift")->font.weight, 900);
    // The remark in lines of fifty; its line break prints as blanks.
    EXPECT_NE(find(texts, std::string(50, 'a')), nullptr);
    EXPECT_NE(find(texts, "  bbb"), nullptr);
}

TEST_F(AddressPrint, NothingMarkedPrintsNothingButSaysSo) {
    numberedBook(2);
    // Without the click on 102 no address is marked. The job is still opened and recorded, but
    // with zero pages, and the closing message appears as usual.
    const auto result = run("menu 3530\nclick 104\ndump 101\n");
    EXPECT_TRUE(result.contains(R"(print 506 "Adressen " pages=0 file="")")) << result.transcript;
    EXPECT_TRUE(result.contains(warningLine("Druckausgabe ist beendet !")));
    EXPECT_TRUE(onlyJobPages().empty());
}

} // namespace
} // namespace addresses
