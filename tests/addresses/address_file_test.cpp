#include "addresses/address_file.h"
#include "addresses/address_lines.h"
#include "addresses/address_search.h"
#include "records.h"
#include "temp_dir.h"

#include <vector>

namespace addresses {
namespace {

using core::FileStatus;
using test::address;
using test::bytesOf;
using test::fileOf;

std::string overviewLine(const char* record, int number, SortKey key) {
    std::string line;
    appendOverviewLine(line, record, number, key);
    return line;
}

TEST(AddressRecord, FieldsLieInFileOrderAtTheirWidths) {
    // Every field filled to its width with its own letter: the record is the fields back to back, with no
    // terminator and no field running into the next.
    const std::vector<std::pair<Field, std::size_t>> widths{
        {Field::anrede, 15},       {Field::zusatz1, 25},     {Field::name, 25},       {Field::zusatz2, 25},
        {Field::strasse, 25},      {Field::plz, 5},          {Field::ort, 25},        {Field::telefon, 20},
        {Field::telefax, 20},      {Field::btx, 20},         {Field::bemerkung, 200}, {Field::bankinstitut, 25},
        {Field::bankleitzahl, 15}, {Field::kontonummer, 15}, {Field::land, 15}};
    AddressRecord record;
    std::string expected;
    char letter = 'a';
    for (const auto& [field, width] : widths) {
        record.setText(field, std::string(width + 3, letter)); // longer texts are cut at the width
        expected += std::string(width, letter++);
    }
    EXPECT_EQ(bytesOf(record), expected);
    EXPECT_EQ(record.text(Field::plz), "fffff");
    EXPECT_EQ(fieldText(record.bytes().data(), Field::land), std::string(15, 'o'));

    // Umlauts are one Windows-1252 byte; a short text is NUL-padded.
    const AddressRecord short_ = address({{Field::name, "Müller"}});
    EXPECT_EQ(bytesOf(short_).substr(40, 25), std::string("M\xFCller") + std::string(19, '\0'));
}

class AddressFile : public TempDirTest {
protected:
    std::string file() const { return readBytes(kAddressFileName); }
};

TEST_F(AddressFile, StoringAppendsOrOverwritesInPlace) {
    const AddressRecord a = address("Alpha", "10115", "Berlin", "Weg 1");
    const AddressRecord b = address("Beta", "80331", "München", "Platz 2");
    const AddressRecord c = address("Gamma", "20095", "Hamburg", "Allee 3");
    EXPECT_EQ(addressCount(dir()), 0);
    EXPECT_FALSE(readAddress(dir(), 1));

    EXPECT_EQ(storeAddress(dir(), 1, a), FileStatus::ok); // the first save creates the file
    EXPECT_EQ(file(), fileOf({a}));
    EXPECT_EQ(storeAddress(dir(), 5, b), FileStatus::ok); // any number beyond the last appends
    EXPECT_EQ(storeAddress(dir(), 1, c), FileStatus::ok);
    EXPECT_EQ(file(), fileOf({c, b}));
    EXPECT_EQ(addressCount(dir()), 2);
    EXPECT_EQ(readAddress(dir(), 2), b);
    EXPECT_FALSE(readAddress(dir(), 3));

    // A torn last record is replaced by the next new one instead of shifting it out of step.
    writeBytes(kAddressFileName, fileOf({c, b}) + "torn");
    EXPECT_EQ(addressCount(dir()), 2);
    EXPECT_EQ(storeAddress(dir(), 3, a), FileStatus::ok);
    EXPECT_EQ(file(), fileOf({c, b, a}));
}

TEST_F(AddressFile, DeletingRewritesTheWholeFile) {
    const AddressRecord a = address("Alpha", "10115", "Berlin", "Weg 1");
    const AddressRecord b = address("Beta", "80331", "München", "Platz 2");
    const AddressRecord c = address("Gamma", "20095", "Hamburg", "Allee 3");
    writeBytes(kAddressFileName, fileOf({a, b, c}));
    EXPECT_EQ(deleteAddress(dir(), 4), FileStatus::notFound);
    EXPECT_EQ(deleteAddress(dir(), 1), FileStatus::ok);
    EXPECT_EQ(file(), fileOf({b, c}));
    EXPECT_EQ(deleteAddress(dir(), 2), FileStatus::ok);
    EXPECT_EQ(deleteAddress(dir(), 1), FileStatus::ok);
    EXPECT_TRUE(file().empty());
}

TEST_F(AddressFile, DeletingKeepsRecordsBeyondTheLoopLimit) {
    // More records than the loops over a record file stop at: none of them may be lost.
    std::string bytes;
    constexpr int kCount = 32005;
    bytes.reserve(kCount * kAddressRecordSize);
    for (int i = 1; i <= kCount; ++i)
        bytes += bytesOf(address("N" + std::to_string(i), "1", "O", "S"));
    writeBytes(kAddressFileName, bytes);
    EXPECT_EQ(deleteAddress(dir(), 2), FileStatus::ok);
    bytes.erase(kAddressRecordSize, kAddressRecordSize);
    EXPECT_EQ(file(), bytes);
}

TEST_F(AddressFile, ANewAddressBeyondTheLimitIsRefused) {
    // A full book: a new address is refused, a change still goes in.
    test::writeFullBook(path(kAddressFileName));
    const AddressRecord a = address("Alpha", "10115", "Berlin", "Weg 1");
    EXPECT_EQ(storeAddress(dir(), kMaxAddresses + 1, a), FileStatus::tooManyRecords);
    EXPECT_EQ(addressCount(dir()), kMaxAddresses);
    EXPECT_EQ(storeAddress(dir(), kMaxAddresses, a), FileStatus::ok);
    EXPECT_EQ(readAddress(dir(), kMaxAddresses), a);
}

TEST_F(AddressFile, DuplicatesAreTheSameNamePostalCodeTownAndStreet) {
    AddressRecord stored = address("Alpha", "10115", "Berlin", "Weg 1");
    stored.setText(Field::telefon, "030 123");
    writeBytes(kAddressFileName, fileOf({address("Beta", "1", "O", "S"), stored}));

    AddressRecord other = address("Alpha", "10115", "Berlin", "Weg 1");
    other.setText(Field::zusatz1, "GmbH"); // other fields do not count
    EXPECT_TRUE(isStoredAlready(dir(), other));
    for (const AddressRecord& differs :
         {address("alpha", "10115", "Berlin", "Weg 1"), address("Alpha", "10116", "Berlin", "Weg 1"),
          address("Alpha", "10115", "Berlin ", "Weg 1"), address("Alpha", "10115", "Berlin", "Weg 2")})
        EXPECT_FALSE(isStoredAlready(dir(), differs));
}

TEST(AddressLines, ColumnsFollowTheSortKey) {
    AddressRecord record = address("Müller & Söhne", "80331", "München", "Marienplatz 1");
    const char* raw = record.bytes().data();
    EXPECT_EQ(overviewLine(raw, 7, SortKey::name), "Müller & Söhne\t| 80331 München\t| Marienplatz 1\t| \t\x05"
                                                   "7");
    EXPECT_EQ(overviewLine(raw, 7, SortKey::town), "80331 München\t| Müller & Söhne\t| Marienplatz 1\t| \t\x05"
                                                   "7");
    EXPECT_EQ(overviewLine(raw, 7, SortKey::street), "Marienplatz 1\t| 80331 München\t| Müller & Söhne\t| \t\x05"
                                                     "7");
    EXPECT_EQ(pickLine(raw, 12), "Müller & Söhne\t| 80331 München\t\x05"
                                 "12");
    EXPECT_EQ(nameListLine(raw, 3), "Müller & Söhne\t\x05"
                                    "3");
    EXPECT_EQ(townListLine(raw, 3), "München\t\x05"
                                    "3");

    // The postal code and town column holds 30 characters; the pick list's town 25.
    record.setText(Field::ort, std::string(25, 'o'));
    EXPECT_EQ(overviewLine(raw, 1, SortKey::town).substr(0, 33), "80331 " + std::string(24, 'o') + "\t| ");
    EXPECT_EQ(pickLine(raw, 1), "Müller & Söhne\t| 80331 " + std::string(25, 'o') +
                                    "\t\x05"
                                    "1");
    // Empty fields give no line in the name and town lists, but a place in the others.
    const AddressRecord empty;
    EXPECT_EQ(nameListLine(empty.bytes().data(), 1), "");
    EXPECT_EQ(townListLine(empty.bytes().data(), 1), "");
    EXPECT_EQ(pickLine(empty.bytes().data(), 1), "\t|  \t\x05"
                                                 "1");
}

TEST(AddressSearch, TheLettersAToZAndTheUmlautsAreFolded) {
    AddressRecord record = address("MÜLLER GmbH", "80331", "München", "Marienplatz 1");
    record.setText(Field::zusatz2, "Hinterhaus");
    record.setText(Field::land, "Deutschland");
    record.setText(Field::bemerkung, core::toCp1252("Zeile 1\r\nRückruf erbeten"));
    const char* raw = record.bytes().data();
    const struct {
        const char* typed;
        bool found;
    } cases[] = {
        {"gmbh", true},
        {"GMBH", true},
        {"ller", true},
        {"m\xFCller", true}, // ü folds with Ü
        {"M\xDCLLER", true},
        {"M\xD6LLER", false}, // Ö is another letter
        {"m\xFC"
         "nchen",
         true},
        {"803", true},
        {"r\xFC"
         "ckruf",
         true},
        {"hinterhaus", false}, // Zusatz 2 is not searched
        {"deutsch", false},    // nor the country
    };
    for (const auto& c : cases)
        EXPECT_EQ(containsText(raw, searchTextOf(c.typed)), c.found) << c.typed;

    EXPECT_EQ(searchTextOf("ABCDEFGHIJKLMNOPQRSTUVWXY"), "abcdefghijklmnopqrs"); // 19 characters
    EXPECT_EQ(searchTextOf("\xC4RGER \xD6L \xDC"), "\xE4rger \xF6l \xFC");
    EXPECT_EQ(searchTextOf("\xC9\xDF\xC5"), "\xC9\xDF\xC5"); // other letters stay as typed

    const AddressRecord upper = address("Meier", "1", "O", "S");
    const AddressRecord lower = address("mayer", "1", "O", "S");
    const AddressRecord umlaut = address("Ärger", "1", "O", "S");
    EXPECT_TRUE(beginsWithLetter(upper.bytes().data(), 'M'));
    EXPECT_TRUE(beginsWithLetter(lower.bytes().data(), 'M'));
    EXPECT_FALSE(beginsWithLetter(umlaut.bytes().data(), 'A'));
    EXPECT_FALSE(beginsWithLetter(AddressRecord{}.bytes().data(), 'A'));
}

} // namespace
} // namespace addresses
