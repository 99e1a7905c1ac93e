/*
 * Checks the settings file, which holds a 284-byte block of values followed by a table of 30
 * offsets into it. Settings are encoded to the block and decoded from it; loading creates or
 * repairs the file, and storing writes just the named fields at the places the table gives. The
 * tests change bytes on disk between these calls and compare the outcome with a block built by
 * hand. Tests that alter an existing file load the settings first or write an image themselves,
 * since the directory starts without one.
 */
#include "core/persisted_settings.h"
#include "core/settings_store.h"
#include "temp_dir.h"

#include <cstring>

namespace {

using core::FileStatus;
using core::PersistedSettings;
using core::SettingField;
using core::SettingsSource;

// Numbers are stored low byte first: 1990 is 0x07C6 and becomes C6 07.
void put16(std::string& bytes, std::size_t at, int value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// Copies the text without its terminator, so the rest of the field keeps the bytes that were
// there. In the shipped block those are zeros.
void putText(std::string& bytes, std::size_t at, const char* text) {
    std::memcpy(bytes.data() + at, text, std::strlen(text));
}

// The block of a fresh installation, written out by hand from the field list.
std::string shippedBlock() {
    // Whatever is not set below stays zero, including the 26 password bytes at the start.
    std::string b(284, '\0');
    // Pairs of byte offset and value.
    const std::vector<std::pair<std::size_t, int>> numbers = {
        {26, 2}, {28, 60}, {30, 0}, {32, 5}, {34, 40}, {36, 15},   {38, 15}, {40, 0},  {58, 1},
        {60, 1}, {62, 1},  {64, 1}, {66, 1}, {68, 1},  {70, 1980}, {72, 31}, {74, 12}, {76, 2079}};
    for (const auto& [at, value] : numbers) {
        put16(b, at, value);
    }
    for (std::size_t at : {42, 46, 50, 54}) {
        putText(b, at, "0.0");
    }
    const std::vector<std::pair<std::size_t, const char*>> fees = {{78, "1.00"}, {84, "2.50"},  {90, "0.60"},
                                                                   {96, "0.50"}, {102, "0.00"}, {108, "0.00"}};
    for (const auto& [at, text] : fees) {
        putText(b, at, text);
    }
    const int fonts[5][3] = {{10, 7, 400}, {18, 12, 400}, {12, 8, 900}, {8, 6, 400}, {13, 10, 400}};
    for (std::size_t role = 0; role < 5; ++role) {
        // Five font records of 34 bytes fill the block from 114 to its end at 284. In each, the
        // face name has 24 bytes, three numbers follow at 24, 26 and 28, and the last four bytes
        // stay zero.
        const std::size_t at = 114 + 34 * role;
        putText(b, at, "Roman");
        for (std::size_t k = 0; k < 3; ++k) {
            put16(b, at + 24 + 2 * k, fonts[role][k]);
        }
    }
    return b;
}

// One entry per writable field, in block order.
const std::vector<std::uint32_t> kTableOffsets = {0,  26, 28, 30, 32, 34, 36, 38, 40, 42, 46, 50, 54,  58,  60,
                                                  62, 64, 66, 68, 70, 72, 74, 76, 78, 84, 90, 96, 102, 108, 114};

// Reads the 32-bit entry i, stored low byte first, by starting at its highest byte. The cast to
// unsigned char keeps bytes from 0x80 up from filling the upper bits with ones.
std::uint32_t tableEntry(const std::string& file, std::size_t i) {
    std::uint32_t value = 0;
    for (int k = 3; k >= 0; --k) {
        value = (value << 8) | static_cast<unsigned char>(file[284 + 4 * i + static_cast<std::size_t>(k)]);
    }
    return value;
}

// Compares against bytes that do not come from the encoder, so an encoder and decoder that are
// wrong in the same way cannot hide it from this test.
TEST(PersistedSettings, ShippedBlockIsByteExact) {
    const auto block = core::encodeSettings(core::shippedSettings());
    EXPECT_EQ(std::string(block.begin(), block.end()), shippedBlock());
}

TEST(PersistedSettings, DecodeReadsEveryField) {
    PersistedSettings s = core::shippedSettings();
    // The first and last password byte mark both ends of the field; the -1 further down shows that
    // negative numbers keep their sign.
    s.password[0] = 1;
    s.password[25] = 0xFE;
    s.backgroundTile = 11;
    s.letterFormat = 1;
    s.transferOffsetY = {'-', '1', '.', '5'};
    s.chartKind = 4;
    s.period = {{1, 1, 1990}, {31, 12, 1995}};
    s.saleBrokerage = {'9', '.', '9', '9', '\0', '\0'};
    s.fonts[4].italic = -1;
    s.fonts[2].face = {'H', 'e', 'l', 'v'};
    const auto block = core::encodeSettings(s);
    EXPECT_EQ(core::decodeSettings(block), s);
}

class SettingsStoreTest : public TempDirTest {};

TEST_F(SettingsStoreTest, AMissingFileIsCreatedWithShippedValuesAndItsTable) {
    const core::LoadedSettings loaded = core::loadSettings(dir());
    EXPECT_EQ(loaded.source, SettingsSource::created);
    EXPECT_EQ(loaded.settings, core::shippedSettings());
    const std::string file = readBytes("TICKORAX.CFG");
    // The block and 30 table entries of four bytes make 404 bytes.
    ASSERT_EQ(file.size(), 284u + 4 * 30);
    EXPECT_EQ(file.substr(0, 284), shippedBlock());
    for (std::size_t i = 0; i < kTableOffsets.size(); ++i) {
        EXPECT_EQ(tableEntry(file, i), kTableOffsets[i]) << i;
    }
}

TEST_F(SettingsStoreTest, StoringThePeriodWritesExactlyItsTwelveBytes) {
    ASSERT_EQ(core::loadSettings(dir()).source, core::SettingsSource::created);
    std::string file = readBytes("TICKORAX.CFG");
    // Only the block is overwritten. The table behind it has to stay intact, because storing looks
    // up its offsets there.
    std::fill(file.begin(), file.begin() + 284, '\xEE'); // marks every byte that is not written
    writeBytes("TICKORAX.CFG", file);

    PersistedSettings s = core::shippedSettings();
    s.period = {{1, 1, 1990}, {31, 12, 1995}};
    ASSERT_EQ(
        core::storeSetting(dir(), s,
                           {SettingField::periodFromDay, SettingField::periodFromMonth, SettingField::periodFromYear,
                            SettingField::periodToDay, SettingField::periodToMonth, SettingField::periodToYear}),
        FileStatus::ok);
    std::string expected = file;
    put16(expected, 66, 1);
    put16(expected, 68, 1);
    put16(expected, 70, 1990);
    put16(expected, 72, 31);
    put16(expected, 74, 12);
    put16(expected, 76, 1995);
    const std::string after = readBytes("TICKORAX.CFG");
    EXPECT_EQ(after, expected);
    // The count works because none of the twelve written bytes equals the 0xEE marker. A field
    // written with its old value would otherwise go unnoticed.
    int changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        changed += after[i] != file[i] ? 1 : 0;
    }
    EXPECT_EQ(changed, 12);
}

TEST_F(SettingsStoreTest, WritesWhereTheTableSays) {
    ASSERT_EQ(core::loadSettings(dir()).source, core::SettingsSource::created);
    std::string file = readBytes("TICKORAX.CFG");
    // point the background tile at the reserved field
    file[284 + 4] = 30;
    writeBytes("TICKORAX.CFG", file);
    PersistedSettings s = core::shippedSettings();
    // Two different bytes show the order on disk: 07 first, then 05. Offset 26, where the field
    // normally lies, must stay as it was.
    s.backgroundTile = 0x0507;
    ASSERT_EQ(core::storeSetting(dir(), s, {SettingField::backgroundTile}), FileStatus::ok);
    const std::string after = readBytes("TICKORAX.CFG");
    EXPECT_EQ(after.substr(30, 2), "\x07\x05");
    EXPECT_EQ(after.substr(26, 2), file.substr(26, 2));
}

TEST_F(SettingsStoreTest, RefusesATablePointingOutsideTheBlock) {
    ASSERT_EQ(core::loadSettings(dir()).source, core::SettingsSource::created);
    std::string file = readBytes("TICKORAX.CFG");
    // 115 + 170 = 285, one byte past the block. The store has to notice this before writing, since
    // the file must stay the same byte for byte.
    file[284 + 4 * 29] = 115; // the 170 font bytes would run into the table
    writeBytes("TICKORAX.CFG", file);
    EXPECT_EQ(core::storeSetting(dir(), core::shippedSettings(), {SettingField::fonts}), FileStatus::ioError);
    EXPECT_EQ(readBytes("TICKORAX.CFG"), file);
}

TEST_F(SettingsStoreTest, StoredValuesAreLoadedAtTheNextStart) {
    ASSERT_EQ(core::loadSettings(dir()).source, core::SettingsSource::created);
    PersistedSettings s = core::shippedSettings();
    s.confirmationMessages = 0;
    s.fonts[1].weight = 700;
    // Just these two fields were changed in s, so the later comparison of all settings also shows
    // that the store disturbed no other field.
    ASSERT_EQ(core::storeSetting(dir(), s, {SettingField::confirmationMessages, SettingField::fonts}), FileStatus::ok);
    const core::LoadedSettings loaded = core::loadSettings(dir());
    EXPECT_EQ(loaded.source, SettingsSource::file);
    EXPECT_EQ(loaded.settings, s);
}

TEST_F(SettingsStoreTest, AStoreWithoutFileCreatesItFirst) {
    PersistedSettings s = core::shippedSettings();
    s.backgroundTile = 7;
    s.gridLines = 0; // not stored: the file keeps the shipped value
    ASSERT_EQ(core::storeSetting(dir(), s, {SettingField::backgroundTile}), FileStatus::ok);
    // The file is created from the shipped values and not from s, so only the named field differs
    // from them.
    PersistedSettings expected = core::shippedSettings();
    expected.backgroundTile = 7;
    EXPECT_EQ(core::loadSettings(dir()).settings, expected);
}

TEST_F(SettingsStoreTest, AShortFileKeepsWhatItHoldsAndIsRepaired) {
    PersistedSettings s = core::shippedSettings();
    s.backgroundTile = 9;
    s.period.from.year = 1990;
    const auto image = core::settingsFileImage(s);
    // The cut keeps only the low byte of the from-year at offset 70. A field that is not complete
    // falls back as a whole: joined with the shipped high byte it would read 1990, but 1980 is
    // expected.
    writeBytes("TICKORAX.CFG", std::string(image.begin(), image.begin() + 71)); // ends inside the from-year field
    const core::LoadedSettings loaded = core::loadSettings(dir());
    EXPECT_EQ(loaded.source, SettingsSource::repaired);
    EXPECT_EQ(loaded.settings.backgroundTile, 9);
    EXPECT_EQ(loaded.settings.period.from.year, 1980);
    EXPECT_EQ(readBytes("TICKORAX.CFG").size(), core::kSettingsFileSize);
    // The second load finds nothing left to repair.
    EXPECT_EQ(core::loadSettings(dir()).source, SettingsSource::file);
}

TEST_F(SettingsStoreTest, AGarbledTableIsRepaired) {
    auto image = core::settingsFileImage(core::shippedSettings());
    // Changes the low byte of the third table entry from 28 to 99. The values in the block are
    // untouched, and the repaired file has to match a freshly built image.
    image[284 + 8] = 99;
    writeBytes("TICKORAX.CFG", std::string(image.begin(), image.end()));
    EXPECT_EQ(core::loadSettings(dir()).source, SettingsSource::repaired);
    const auto sound = core::settingsFileImage(core::shippedSettings());
    EXPECT_EQ(readBytes("TICKORAX.CFG"), std::string(sound.begin(), sound.end()));
}

TEST_F(SettingsStoreTest, AnUnusableFileIsReportedAndShippedValuesHold) {
    // A directory under the file's name can be neither read as a file nor replaced by one, so
    // loading and storing both fail.
    std::filesystem::create_directory(path("TICKORAX.CFG"));
    const core::LoadedSettings loaded = core::loadSettings(dir());
    EXPECT_EQ(loaded.source, SettingsSource::unreadable);
    EXPECT_EQ(loaded.settings, core::shippedSettings());
    EXPECT_EQ(core::storeSetting(dir(), loaded.settings, {SettingField::backgroundTile}), FileStatus::ioError);
    EXPECT_TRUE(std::filesystem::is_directory(path("TICKORAX.CFG"))); // what could not be read stays
    EXPECT_TRUE(leftovers().empty());
}

} // namespace
