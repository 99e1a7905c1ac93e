/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions. Characters known
 * to both must survive either way, and so must all 256 byte values, while text that the code page
 * cannot hold turns into question marks. The parameter structs pair the two spellings, and their
 * printers show bytes in hex.
 */
#include "core/cp1252.h"

#include <gtest/gtest.h>

namespace {

struct CodecCase {
    std::string cp1252;
    std::string utf8;
};

// The detour through unsigned char keeps bytes from 0x80 up in the range 80 to ff, where a signed
// char would print as a negative int.
void printHex(const std::string& bytes, std::ostream* os) {
    for (const char c : bytes) {
        *os << std::hex << static_cast<int>(static_cast<unsigned char>(c)) << ' ';
    }
}

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// case type.
void PrintTo(const CodecCase& c, std::ostream* os) {
    printHex(c.cp1252, os);
}

class Cp1252RoundTrip : public ::testing::TestWithParam<CodecCase> {};

TEST_P(Cp1252RoundTrip, BothDirections) {
    EXPECT_EQ(core::toUtf8(GetParam().cp1252), GetParam().utf8);
    EXPECT_EQ(core::toCp1252(GetParam().utf8), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(Characters, Cp1252RoundTrip,
                         ::testing::Values(CodecCase{"ALPHA 1", "ALPHA 1"},
                                           CodecCase{"\xE4\xF6\xFC\xC4\xD6\xDC\xDF", "äöüÄÖÜß"}, CodecCase{"\x80", "€"},
                                           CodecCase{"\xB1", "±"}, CodecCase{"M\xFCnzen \x84x\x93", "Münzen „x“"},
                                           CodecCase{"\x9F\x8A\x99", "ŸŠ™"},
                                           // undefined in the code page: kept as the C1 control of that number
                                           CodecCase{"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
                                           CodecCase{std::string("a\0b", 3), std::string("a\0b", 3)}));

// The counter is an int because a char could not reach 256 and the loop would not end.
TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(core::toCp1252(core::toUtf8(all)), all);
}

struct UnmappableCase {
    std::string utf8;
    std::string cp1252;
};

void PrintTo(const UnmappableCase& c, std::ostream* os) {
    printHex(c.utf8, os);
}

class Cp1252Unmappable : public ::testing::TestWithParam<UnmappableCase> {};

TEST_P(Cp1252Unmappable, BecomesQuestionMark) {
    EXPECT_EQ(core::toCp1252(GetParam().utf8), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(Text, Cp1252Unmappable,
                         ::testing::Values(UnmappableCase{"Ω", "?"}, UnmappableCase{"a😀b", "a?b"},
                                           UnmappableCase{"\xC3", "?"},           // cut sequence
                                           UnmappableCase{"\xC0\xAF", "??"},      // overlong '/'
                                           UnmappableCase{"\xED\xA0\x80", "???"}, // surrogate
                                           UnmappableCase{"\xFF"
                                                          "a",
                                                          "?a"}));

} // namespace
