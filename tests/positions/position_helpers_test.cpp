/*
 * Checks the small text functions around positions: which names are allowed and when two count as
 * the same, which record a price file belongs to, and how list lines carry their record number.
 * Each test runs a table of inputs or compares finished lines. The line builders put a byte 5 and
 * the record number at the end, and recordNumberOfLine() reads that number back.
 */
#include "positions/list_lines.h"
#include "positions/position_names.h"
#include "records.h"

#include <gtest/gtest.h>

namespace positions {
namespace {

// Capital and small umlauts both turn into the small plain vowel, while other letters keep their
// case: MÜNCHENER becomes MuNCHENER.
TEST(PositionNames, UmlautsBecomePlainLowerCaseVowels) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"MÜNCHENER", "MuNCHENER"},
        {"äöüÄÖÜ", "aouaou"},
        {"STRAßE", "STRAßE"}, // sharp s stays, and the name check refuses it
        {"É", "É"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plainVowels(c.typed), c.stored) << c.typed;
}

// Small letters have to pass, since plainVowels() produces names such as MuNCHENER. Its unchanged
// sharp s is turned away here.
TEST(PositionNames, OnlyLettersDigitsBlankAndListedSpecials) {
    const struct {
        const char* name;
        bool allowed;
    } cases[] = {
        {"ALPHA 1 ()@#$%&!-_", true},
        {"mixed Case", true},
        {"A.B", false},
        {"A/B", false},
        {"..", false},
        {"STRAßE", false},
        {"A+B", false},
        {"A\tB", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isAllowedName(c.name), c.allowed) << c.name;
}

// ALPHA and ALPHA AG differ in both directions, so a shorter name does not match merely as the
// beginning of a longer one.
TEST(PositionNames, FirstEightCharactersDecideWithoutRegardToCase) {
    const struct {
        const char* typed;
        const char* stored;
        bool same;
    } cases[] = {
        {"ALPHABET1", "ALPHABET2", true}, {"ALPHA", "ALPHA AG", false}, {"ALPHA AG", "ALPHA", false},
        {"MUNCHENER", "MuNCHENER", true}, {"ABC", "ABC", true},         {"ABD", "ABC", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sameLeadingName(c.typed, position(c.stored, "AKT Aktie")), c.same) << c.typed << " " << c.stored;
}

// The owner is an index from 0, or -1 if no record uses that price file. The index in "except" is
// skipped, so a position being changed does not collide with itself; -1 skips none.
TEST(PositionNames, PriceFileOwnerFindsNamesThatMapToTheSameFile) {
    const std::vector<PositionRecord> records{position("ALPHA", "AKT Aktie"), position("AB C", "AKT Aktie"),
                                              position("MuNCHEN", "AKI Aktienindex")};
    const struct {
        PositionRecord record;
        int except;
        int owner;
    } cases[] = {
        {position("ABFC", "AKT Aktie"), -1, 1},        // blank and 'F' both give ABFCFFFF.AKT
        {position("ABFC", "AKI Aktienindex"), -1, -1}, // another type, another file
        {position("MUNCHEN", "AKI Aktienindex"), -1, 2}, {position("ALPHA", "AKT Aktie"), 0, -1}, // the position itself
        {position("ALPHA", "AKT Aktie"), 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(priceFileOwner(records, c.record, c.except), c.owner) << priceFileName(c.record);
}

// Without a marker, or with nothing behind it, the result is 0, which cannot be mistaken for a
// record because they count from 1. The literals are split after \x05, as the digits would
// otherwise become part of the escape.
TEST(ListLines, RecordNumberIsReadBehindTheMarker) {
    const struct {
        const char* line;
        int number;
    } cases[] = {
        {"ALPHA\t\x05"
         "12",
         12},
        {"AKT\t| A\t| \t| x\t\x05"
         "7",
         7},
        {"no marker 5", 0},
        {"ALPHA\t\x05", 0},
        {"A\t5", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recordNumberOfLine(c.line), c.number) << c.line;
}

TEST(ListLines, LinesOfTheThreeLists) {
    PositionRecord full = position("ZINC", "AKI Aktienindex", "Zeile 1\r\nZeile 2");
    core::setFieldText(full.dividend, "2,50 DM", 1);
    PositionRecord umlaut = position("MuNCHEN", "WGS W\xE4hrungsschein");
    // The field holds a single byte 0xFC; the selection line must show it as ü.
    core::setFieldText(umlaut.dividend, "\xFC", 1);
    // The price is eight digits in hundredths: 00012345 becomes __123.45, with underscores for the
    // leading zeros. The sign "G " does not appear in the history line.
    const PriceEntry entry{{'0', '5'}, {'0', '3'}, {'9', '3'}, {'0', '0', '0', '1', '2', '3', '4', '5'}, {'G', ' '}};

    EXPECT_EQ(nameLine(full, 3), "ZINC\t\x05"
                                 "3");
    EXPECT_EQ(selectionLine(full, 12), "AKI\t| ZINC\t| 2,50 DM\t| Zeile 1\r\nZeile 2\t\x05"
                                       "12");
    EXPECT_EQ(selectionLine(umlaut, 1), "WGS\t| MuNCHEN\t| ü\t| \t\x05"
                                        "1");
    EXPECT_EQ(depotSelectionLine("Depot Süd", "4711", "50010060", 2), "DEP\t| Depot Süd\t| 4711\t| 50010060\t\x05"
                                                                      "2");
    EXPECT_EQ(historyLine(entry, 4), "4\t| 05.03.93\t| __123.45");
}

} // namespace
} // namespace positions
