// Reading CSV text: fields and lines, the separator, the character set, dates, numbers and signs.

#include "exchange/csv_reader.h"
#include "exchange/csv_shape.h"
#include "exchange/csv_text.h"
#include "exchange/csv_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace exchange {
namespace {

// The line is the one on which the record starts. The defaulted comparison lets whole vectors be
// compared at once.
struct Record {
    int line;
    std::vector<std::string> fields;
    friend bool operator==(const Record&, const Record&) = default;
};

// Reads until next() returns false, which happens at the end of the text and at a fault alike.
// Fault and line are therefore taken after the loop, and a caller that passes no pointers cannot
// tell the two apart.
std::vector<Record> records(std::string_view text, char separator, CsvReader::Fault* fault = nullptr,
                            int* faultLine = nullptr) {
    CsvReader reader(text, separator);
    std::vector<Record> out;
    while (reader.next())
        out.push_back({reader.line(), {reader.fields().begin(), reader.fields().end()}});
    if (fault)
        *fault = reader.fault();
    if (faultLine)
        *faultLine = reader.line();
    return out;
}

TEST(CsvReader, QuotedFieldsKeepSeparatorsQuotesAndLineBreaksAndLinesAreCounted) {
    const std::string text = "a;b\r\n"
                             "\r\n"
                             "\"x;y\"; \"say \"\"hi\"\"\" \n"
                             "\"two\nlines\";  padded  \r\n"
                             ";\n"
                             "last";
    const std::vector<Record> expected{
        {1, {"a", "b"}}, {3, {"x;y", "say \"hi\""}}, {4, {"two\nlines", "padded"}}, {6, {"", ""}}, {7, {"last"}},
    };
    EXPECT_EQ(records(text, ';'), expected);
}

// The open quote swallows the rest of the text, yet the line named is 3, where it began, and not
// the last one read.
TEST(CsvReader, NamesTheLineOfAFieldThatIsNotClosedOrHasTextAfterItsQuote) {
    CsvReader::Fault fault{};
    int line = 0;
    records("a;b\n1;2\n\"open;3\n4;5\n", ';', &fault, &line);
    EXPECT_EQ(fault, CsvReader::Fault::unterminatedQuote);
    EXPECT_EQ(line, 3);
    records("a;b\n\"1\"x;2\n", ';', &fault, &line);
    EXPECT_EQ(fault, CsvReader::Fault::textAfterQuote);
    EXPECT_EQ(line, 2);
}

// What counts is an equal number of fields in header and rows. In the last case the comma splits
// the header into two fields and the row into three, while the semicolon gives three in both.
TEST(CsvShape, TheSeparatorIsTheOneThatSplitsEveryRowAlike) {
    const struct {
        const char* text;
        char separator;
    } cases[] = {
        {"Datum;Name;Kurs\n05.03.1993;ALPHA;12,50\n", ';'},
        {"Date,Symbol,Close\n1993-03-05,ALPHA,12.50\n", ','},
        {"Datum\tName\tKurs\n05.03.1993\tALPHA\t12,50\n", '\t'},
        // German decimals in a comma file are quoted; unquoted, the row splits differently from the header.
        {"Datum,Name,Kurs\n05.03.1993,ALPHA,\"12,50\"\n", ','},
        {"Datum;Name,Zusatz;Kurs\n05.03.1993;ALPHA, AG;12,50\n", ';'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(detectSeparator(c.text), c.separator) << c.text;
}

// Without a mark, bytes that form valid UTF-8 are taken as such, plain ASCII included; a lone \xDC
// is not valid and means Windows-1252. The text comes out in Windows-1252 either way, so the euro
// sign becomes \x80. UTF-16 is only recognised, and its text stays empty.
TEST(CsvText, TheCharacterSetIsTheByteOrderMarkOrWhatTheBytesAre) {
    const struct {
        std::string bytes;
        Encoding encoding;
        std::string text; // Windows-1252
    } cases[] = {
        {"Name\nABC", Encoding::utf8, "Name\nABC"},
        {"\xEF\xBB\xBFName\nM\xC3\x9C"
         "LLER \xE2\x82\xAC",
         Encoding::utf8WithBom, "Name\nM\xDCLLER \x80"},
        {"Name\nM\xC3\x9CLLER", Encoding::utf8, "Name\nM\xDCLLER"},
        {"Name\nM\xDCLLER", Encoding::windows1252, "Name\nM\xDCLLER"},
        {"\xFF\xFEN\0a\0", Encoding::utf16, ""},
    };
    for (const auto& c : cases) {
        const CsvText text(c.bytes);
        EXPECT_EQ(text.encoding(), c.encoding) << c.bytes;
        EXPECT_EQ(text.text(), c.text) << c.bytes;
    }
}

// Two-digit years fall into a window: 93 is 1993, but 05 is 2005 and 79 is 2079. The dotted form
// takes a day and month of one digit, the form with dashes does not. Text after the date, such as
// a time, makes it invalid.
TEST(CsvValues, DatesInTheirThreeFormsWithTheCenturyWindow) {
    const struct {
        const char* text;
        std::optional<core::CalendarDay> day;
    } cases[] = {
        {"05.03.1993", core::CalendarDay{5, 3, 1993}},
        {"5.3.1993", core::CalendarDay{5, 3, 1993}},
        {"05.03.93", core::CalendarDay{5, 3, 1993}},
        {"05.03.05", core::CalendarDay{5, 3, 2005}},
        {"05.03.79", core::CalendarDay{5, 3, 2079}},
        {"1993-03-05", core::CalendarDay{5, 3, 1993}},
        {"1993-3-5", std::nullopt},
        {"05-03-1993", std::nullopt},
        {"05.03.199", std::nullopt},
        {"05.03.1993 17:30", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = parseDate(c.text);
        // Ends the test on a mismatch, because the day is compared only when there is one.
        ASSERT_EQ(parsed.has_value(), c.day.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->day, *c.day) << c.text;
        }
    }
}

// A single mark with exactly three digits after it and one to three before it, as in "1.234",
// could be a decimal or a thousands mark and is ambiguous. "1234.567" is not, as four digits
// cannot stand before a thousands mark. Rounding works on hundredths: "0,995" is 99.5 and becomes
// 100.
TEST(CsvValues, NumbersInGermanAndEnglishFormsRoundedHalfAwayFromZeroToTwoDecimals) {
    using Kind = ParsedNumber::Kind;
    const struct {
        const char* text;
        Kind kind;
        std::int64_t hundredths;
        std::optional<NumberForm> form;
        // Set only when digits other than zero were dropped: "12.500000" and "1.230" lose nothing.
        bool rounded = false;
    } cases[] = {
        {"1234", Kind::plain, 123400, std::nullopt},
        {"12,5", Kind::plain, 1250, NumberForm::german},
        {"12.50", Kind::plain, 1250, NumberForm::english},
        {"1.234,56", Kind::plain, 123456, NumberForm::german},
        {"1,234.56", Kind::plain, 123456, NumberForm::english},
        {"1.234.567", Kind::plain, 123456700, NumberForm::german},
        {"12.345,678", Kind::plain, 1234568, NumberForm::german, true},
        {"0.125", Kind::plain, 13, NumberForm::english, true}, // a leading 0 is never a thousands group
        {"1234.567", Kind::plain, 123457, NumberForm::english, true},
        {"735.109985", Kind::plain, 73511, NumberForm::english, true},
        {"755.979980", Kind::plain, 75598, NumberForm::english, true},
        {"12,3449", Kind::plain, 1234, NumberForm::german, true},
        {"0,995", Kind::plain, 100, NumberForm::german, true},
        {"99999.995", Kind::plain, 10000000, NumberForm::english, true},
        {"12.500000", Kind::plain, 1250, NumberForm::english, false},
        {"99999,99", Kind::plain, 9999999, NumberForm::german},
        {"5.", Kind::plain, 500, NumberForm::english},
        {"1.234", Kind::ambiguous, 123, NumberForm::english, true},
        {"12,345", Kind::ambiguous, 1235, NumberForm::german, true},
        {"87,669", Kind::ambiguous, 8767, NumberForm::german, true},
        {"1.230", Kind::ambiguous, 123, NumberForm::english},
        {"1.23.4", Kind::bad, 0, std::nullopt},
        {"1,2345.6", Kind::bad, 0, std::nullopt},
        {"12,50 EUR", Kind::bad, 0, std::nullopt},
        {"-5", Kind::bad, 0, std::nullopt},
        {"1 234", Kind::bad, 0, std::nullopt},
        {".", Kind::bad, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const ParsedNumber number = parseNumber(c.text);
        EXPECT_EQ(number.kind, c.kind) << c.text;
        // For text that is no number only the kind is compared.
        if (c.kind == Kind::bad)
            continue;
        EXPECT_EQ(number.hundredths, c.hundredths) << c.text;
        EXPECT_EQ(number.form, c.form) << c.text;
        EXPECT_EQ(number.rounded, c.rounded) << c.text;
    }
    // An ambiguous number carries both readings: hundredths holds the decimal one, 123, and these
    // two fields the thousands one, 1234.00 in German form.
    const ParsedNumber ambiguous = parseNumber("1.234");
    EXPECT_EQ(ambiguous.thousandsHundredths, 123400);
    EXPECT_EQ(ambiguous.thousandsForm, NumberForm::german);
    // Fifteen digits give a marker value instead of a number.
    EXPECT_EQ(parseNumber("123456789012345").hundredths, kTooLarge);
}

// An empty field gives two zero bytes and a blank one two blanks, so a sign that was not given
// stays distinct from an empty sign. Case matters: "PS" is a code, "ps" is not.
TEST(CsvValues, SignsAreTheStoredCodesPaddedWithABlank) {
    using Code = std::optional<std::array<char, 2>>;
    EXPECT_EQ(parseSign(""), (Code{{'\0', '\0'}}));
    EXPECT_EQ(parseSign("b"), (Code{{'b', ' '}}));
    EXPECT_EQ(parseSign("  "), (Code{{' ', ' '}}));
    EXPECT_EQ(parseSign(" "), (Code{{' ', ' '}}));
    EXPECT_EQ(parseSign("PS"), (Code{{'P', 'S'}}));
    EXPECT_EQ(parseSign("X"), std::nullopt);
    EXPECT_EQ(parseSign("ps"), std::nullopt);
    EXPECT_EQ(parseSign("bezahlt"), std::nullopt);
}

} // namespace
} // namespace exchange
