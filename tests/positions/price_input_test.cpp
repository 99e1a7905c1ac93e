/*
 * Checks the steps from typed text to a changed list line: parsing the price field, writing a
 * price or a sign into the line, and bringing the sign box's text to two characters. All of it
 * works on plain strings, so no window or file is needed. The line tests share one case type and
 * compare the whole line, which also shows that the other columns stay as they were.
 */
#include "positions/price_input.h"

#include <gtest/gtest.h>

namespace {

using Kind = positions::PriceInput::Kind;

// The value counts only for Kind::price; for the other kinds the 0 is a filler that is not
// compared.
struct InputCase {
    const char* typed;
    Kind kind;
    double value;
};

class ParsePriceInput : public ::testing::TestWithParam<InputCase> {};

TEST_P(ParsePriceInput, Reads) {
    const auto input = positions::parsePriceInput(GetParam().typed);
    EXPECT_EQ(input.kind, GetParam().kind);
    if (GetParam().kind == Kind::price) {
        EXPECT_DOUBLE_EQ(input.value, GetParam().value);
    }
}

// Text is cut two characters after the first point or comma before it is tested. So "12.345" gives
// 12.34 without rounding, "99999.999" stays within the limit and "12.34x" loses its x, while the x
// of "12.3x" is still there and spoils the format. Zero, a lone point and an empty field all mean
// unchanged, not a price of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParsePriceInput,
    ::testing::Values(InputCase{"12,5", Kind::price, 12.5}, InputCase{"12.345", Kind::price, 12.34},
                      InputCase{"12.34x", Kind::price, 12.34}, // cut before the test
                      InputCase{"12.3x", Kind::badFormat, 0}, InputCase{"-5", Kind::badFormat, 0},
                      InputCase{"1 000", Kind::badFormat, 0}, InputCase{"", Kind::unchanged, 0},
                      InputCase{"0", Kind::unchanged, 0}, InputCase{"0,00", Kind::unchanged, 0},
                      InputCase{".", Kind::unchanged, 0}, InputCase{"99999.99", Kind::price, 99999.99},
                      InputCase{"99999.999", Kind::price, 99999.99}, InputCase{"100000", Kind::tooLarge, 0},
                      InputCase{"123456.5", Kind::tooLarge, 0}, InputCase{".5", Kind::price, 0.5},
                      InputCase{"1.2.3", Kind::badFormat, 0}, InputCase{"1..5", Kind::badFormat, 0},
                      InputCase{"1,2,3", Kind::badFormat, 0}, InputCase{"1.2,5", Kind::badFormat, 0},
                      InputCase{"12345.6.", Kind::badFormat, 0}, InputCase{",5", Kind::price, 0.5}));

struct EditCase {
    const char* line;
    const char* expected;
};

class TypedPrice : public ::testing::TestWithParam<EditCase> {};

TEST_P(TypedPrice, OverwritesThePriceColumnOnly) {
    EXPECT_EQ(positions::withTypedPrice(GetParam().line, 12.5), GetParam().expected);
}

// The price fills nine characters, padded on the left with underscores, and a sign behind it
// stays. The literals are split after \x05 because the digit that follows would otherwise be read
// as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(Cases, TypedPrice,
                         ::testing::Values(EditCase{"2\t| NAME\t| _____0.00\t\x05"
                                                    "2",
                                                    "2\t| NAME\t| ____12.50\t\x05"
                                                    "2"},
                                           EditCase{"2\t| NAME\t| ___123.45  G \t\x05"
                                                    "2",
                                                    "2\t| NAME\t| ____12.50  G \t\x05"
                                                    "2"}));

class ChosenSign : public ::testing::TestWithParam<EditCase> {};

TEST_P(ChosenSign, ReplacesWhatFollowsTheDecimalsAndKeepsTheHiddenNumber) {
    EXPECT_EQ(positions::withChosenSign(GetParam().line, "B "), GetParam().expected);
}

// The sign stands two blanks behind the decimals and ends at the tab; it is inserted if there was
// none. The points in "N.A." must not be taken for the decimal point, and the hidden 12 differs
// from the visible 2, so mixing them up would show.
INSTANTIATE_TEST_SUITE_P(Cases, ChosenSign,
                         ::testing::Values(EditCase{"2\t| NAME\t| _____0.00\t\x05"
                                                    "2",
                                                    "2\t| NAME\t| _____0.00  B \t\x05"
                                                    "2"},
                                           EditCase{"2\t| N.A.\t| ___123.45  PS\t\x05"
                                                    "12",
                                                    "2\t| N.A.\t| ___123.45  B \t\x05"
                                                    "12"}));

// Padding is counted after the conversion from UTF-8: the two bytes of \xc3\xa4 become the single
// byte \xe4 and still need a blank. An empty box gives two blanks, not an empty sign.
TEST(SignFromBox, PadsToTwoWindowsCharacters) {
    EXPECT_EQ(positions::signFromBox(""), "  ");
    EXPECT_EQ(positions::signFromBox("G"), "G ");
    EXPECT_EQ(positions::signFromBox("PS"), "PS");
    EXPECT_EQ(positions::signFromBox("\xc3\xa4"), "\xe4 ");
}

} // namespace
