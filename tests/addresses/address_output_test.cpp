#include "addresses/address_file.h"
#include "addresses/address_print_layout.h"
#include "addresses/serial_letter.h"
#include "records.h"
#include "temp_dir.h"

namespace addresses {
namespace {

using test::address;
using test::fileOf;

class SerialLetterFile : public TempDirTest {};

TEST_F(SerialLetterFile, HeaderAndOneLinePerAddressInFileOrder) {
    AddressRecord first = address("Müller;Sohn", "80331", "München", "Straße 1");
    first.setText(Field::zusatz1, "Hans");
    first.setText(Field::telefon, "089 1"); // not exported
    AddressRecord second = address({{Field::anrede, "Firma"}, {Field::name, "Beta"}, {Field::zusatz2, "z. Hd."}});
    writeBytes(kAddressFileName, fileOf({first, second}));

    const SerialLetterResult result = writeSerialLetter(dir());
    EXPECT_EQ(result.status, core::FileStatus::ok);
    EXPECT_EQ(result.addresses, 2);
    // Windows-1252, CR LF, Zusatz 1 as "vorname" and Zusatz 2 as "zusatz", a ';' in a field quoted.
    EXPECT_EQ(readBytes(kSerialLetterFileName), "anrede;name;vorname;zusatz;plz;ort;strasse\r\n"
                                                "Herrn;\"M\xFCller;Sohn\";Hans;;80331;M\xFCnchen;Stra\xDF"
                                                "e 1\r\n"
                                                "Firma;Beta;;z. Hd.;;;\r\n");
    EXPECT_FALSE(std::filesystem::exists(path("tmp.tmp")));
}

TEST_F(SerialLetterFile, WithoutAddressesOnlyTheHeaderLine) {
    writeBytes("a0000000.ste", "old content");
    const SerialLetterResult result = writeSerialLetter(dir());
    EXPECT_EQ(result.addresses, 0);
    EXPECT_EQ(readBytes("a0000000.ste"), "anrede;name;vorname;zusatz;plz;ort;strasse\r\n");
}

// A field that holds the separator, a quote or a line break is quoted so that each address stays one line of
// seven fields; every other field is written as it is, quotes and blanks included.
TEST_F(SerialLetterFile, FieldsThatWouldBreakTheLineAreQuoted) {
    const struct {
        std::string text, written;
    } cases[] = {
        {"Semi;kolon", "\"Semi;kolon\""},
        {"Der \"Laden\"", "\"Der \"\"Laden\"\"\""},
        {"\"", "\"\"\"\""},
        {"Hof\r\nHaus 2", "\"Hof\r\nHaus 2\""},
        {"Hof\nHaus 2", "\"Hof\nHaus 2\""},
        {";", "\";\""},
        {"Am Weg, 3", "Am Weg, 3"},
        {" Blank ", " Blank "},
        {"O'Neill", "O'Neill"},
    };
    for (const auto& c : cases) {
        writeBytes(kAddressFileName, fileOf({address(c.text, "10115", "Berlin", "Weg 1")}));
        ASSERT_EQ(writeSerialLetter(dir()).status, core::FileStatus::ok) << c.text;
        EXPECT_EQ(readBytes(kSerialLetterFileName),
                  "anrede;name;vorname;zusatz;plz;ort;strasse\r\nHerrn;" + c.written + ";;;10115;Berlin;Weg 1\r\n")
            << c.text;
    }
}

TEST(Labels, PitchComesFromTheMillimetres) {
    constexpr int kCentimetre = 117;
    EXPECT_EQ(labelPitch(40, kCentimetre), 4 * kCentimetre);
    EXPECT_EQ(labelPitch(36, kCentimetre), 36 * kCentimetre / 10);
    EXPECT_GT(labelPitch(5, kCentimetre), 0); // short labels no longer print on top of each other

    // Five to a sheet: labels 6 and 11 begin a new sheet.
    const struct {
        int counter, onSheet;
        bool newSheet;
    } cases[] = {{0, 0, false}, {4, 4, false}, {5, 0, true}, {9, 4, false}, {10, 0, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(labelOnSheet(c.counter, 5), c.onSheet) << c.counter;
        EXPECT_EQ(labelBeginsSheet(c.counter, 5), c.newSheet) << c.counter;
    }
    EXPECT_EQ(labelOnSheet(3, 0), 0); // a damaged setting never divides by zero

    EXPECT_EQ(letterBlockTop(0, kCentimetre), 35 * kCentimetre / 10);
    EXPECT_EQ(letterBlockTop(1, kCentimetre), 7 * kCentimetre);
}

TEST(Labels, AddressBlockLines) {
    AddressRecord full = address("Beta", "80331", "München", "Weg 2");
    full.setText(Field::zusatz1, "z1");
    full.setText(Field::zusatz2, "z2");
    full.setText(Field::land, "D");
    using Lines = std::vector<std::pair<std::string, int>>;
    const auto lines = [](const AddressRecord& record) {
        Lines out;
        for (const BlockLine& line : addressBlock(record))
            out.emplace_back(line.text, line.linesDown);
        return out;
    };
    EXPECT_EQ(
        lines(full),
        (Lines{{"Herrn", 0}, {"Beta", 1}, {"z1", 1}, {"z2", 1}, {"Weg 2", 2}, {"80331 M\xFCnchen", 1}, {"D", 2}}));
    // Without Zusatz 2 the blank line before the street stays; without a country there is no country line.
    EXPECT_EQ(lines(address("Beta", "80331", "Ort", "Weg 2")),
              (Lines{{"Herrn", 0}, {"Beta", 1}, {"", 1}, {"Weg 2", 2}, {"80331 Ort", 1}}));
}

TEST(FullInformation, RemarkInFourLinesOfFifty) {
    AddressRecord record;
    record.setText(Field::bemerkung, std::string(50, 'a') + std::string(30, 'b'));
    const auto lines = remarkLines(record);
    EXPECT_EQ(lines[0], std::string(50, 'a'));
    EXPECT_EQ(lines[1], std::string(30, 'b'));
    EXPECT_EQ(lines[2], "");
    record.setText(Field::bemerkung, std::string(200, 'c'));
    EXPECT_EQ(remarkLines(record)[3], std::string(50, 'c'));
}

} // namespace
} // namespace addresses
