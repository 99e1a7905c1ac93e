// Quote sources and the reading of their answers: the source syntax, the profile section, the ECB's rates,
// CSV histories of several shapes and the price files a fetch forms.

#include "quotes/answer_reading.h"
#include "quotes/csv_history.h"
#include "quotes/ecb_rates.h"
#include "quotes/quote_source.h"
#include "quotes/source_list.h"
#include "quotes/store_plan.h"

#include "days.h"
#include "exchange_records.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quotes {
namespace {

// Tests the parts of a fetch one by one without a server: texts go in, and sources, rates,
// histories or file contents come out. The order follows a fetch, from the source syntax and the
// profile section over the reading of ECB and CSV answers to the plan of a price file and its
// storing. Faults are as important as results here, since an answer that cannot be read for
// certain has to be refused as a whole. The tests that need files use a temporary directory.
TEST(QuoteSource, ReadsEcbCodesAndAddressesAndRefusesEverythingElse) {
    struct Case {
        const char* text;
        bool valid;
        QuoteSource::Kind kind;
        const char* currency;
        int units;
    };
    // The prefix and the code are read in either case and the code is kept in capitals. Units may
    // be left out, which means 1; 100 is accepted and 10 is not. An address needs http or https, a
    // host and no spaces.
    const Case cases[] = {
        {"ezb:USD", true, QuoteSource::Kind::ecb, "USD", 1},
        {"EZB:jpy:100", true, QuoteSource::Kind::ecb, "JPY", 100},
        {"https://kurse.example/a.csv?von={von}", true, QuoteSource::Kind::address, "", 1},
        {"HTTP://kurse.example/a.csv", true, QuoteSource::Kind::address, "", 1},
        {"ezb:US", false, {}, "", 1},
        {"ezb:US1", false, {}, "", 1},
        {"ezb:USD:10", false, {}, "", 1},
        {"ftp://kurse.example/a.csv", false, {}, "", 1},
        {"file:///etc/passwd", false, {}, "", 1},
        {"https:///a.csv", false, {}, "", 1},
        {"https://kurse.example/a b.csv", false, {}, "", 1},
    };
    for (const Case& c : cases) {
        std::string reason;
        const auto source = parseQuoteSource(c.text, reason);
        // ASSERT, because the lines below depend on whether there is a source.
        ASSERT_EQ(source.has_value(), c.valid) << c.text;
        if (!source) {
            // A refusal has to come with a reason, since this is what the user gets to read.
            EXPECT_FALSE(reason.empty()) << c.text;
            continue;
        }
        EXPECT_EQ(source->kind, c.kind) << c.text;
        EXPECT_EQ(source->currency, c.currency) << c.text;
        EXPECT_EQ(source->units, c.units) << c.text;
    }
}

TEST(QuoteSource, PlaceholdersTakeTheFirstMissingDayAndTodayInBothForms) {
    // An unknown name in braces, here {v}, stays as it is instead of being emptied.
    EXPECT_EQ(expandPlaceholders("https://k.example/h?s=A&von={von}&bis={bis}&f={von_iso}&t={bis_iso}&x={v}",
                                 day(3, 11, 2026), day(17, 12, 2026)),
              "https://k.example/h?s=A&von=03.11.2026&bis=17.12.2026&f=2026-11-03&t=2026-12-17&x={v}");
}

TEST(QuoteSource, TheEcbAddressFollowsTheEnvironment) {
    ::unsetenv("TICKORA_EZB_URL");
    // The variable is removed first, so a value from outside cannot change the built-in address.
    EXPECT_EQ(ecbFileAddress(kEcbDailyFile), "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml");
    ::setenv("TICKORA_EZB_URL", "http://127.0.0.1:9/spiegel", 1);
    // The variable holds the directory without a slash at its end; the file name is joined to it.
    EXPECT_EQ(ecbFileAddress(kEcbNinetyDaysFile), "http://127.0.0.1:9/spiegel/eurofxref-hist-90d.xml");
    ::unsetenv("TICKORA_EZB_URL");
}

TEST(SourceList, TheSectionIsReadWithoutRegardToCaseAndRewrittenAloneKeepingTheRest) {
    // Holds a section name in capitals, a comment, spaces around a value and a name without a
    // source; the comment and the empty source yield no line.
    const std::string profile = "[Drucker]\r\nRand=10\r\n[KURSQUELLEN]\r\n; Kommentar\r\nalpha = ezb:USD \r\n"
                                "Beta=https://k.example/b.csv\r\nLeer=\r\n[Sonst]\r\nx=1\r\n";
    const auto lines = sourceLines(profile);
    ASSERT_EQ(lines.size(), 2u);
    // The explicit length keeps the two zero bytes, so this asks for a name padded with zeros,
    // which must still match "alpha".
    EXPECT_EQ(sourceOf(lines, std::string("ALPHA\0\0", 7)), "ezb:USD");
    EXPECT_EQ(sourceOf(lines, "beta"), "https://k.example/b.csv");
    EXPECT_EQ(sourceOf(lines, "GAMMA"), "");

    // The header keeps its spelling and its place, and the lines below it are replaced as a whole,
    // so the comment goes. BETA with an empty source gets no line.
    EXPECT_EQ(withSourceLines(profile, {{"ALPHA", "ezb:CHF"}, {"BETA", ""}, {"GAMMA", "ezb:JPY:100"}}),
              "[Drucker]\r\nRand=10\r\n[KURSQUELLEN]\r\nALPHA=ezb:CHF\r\nGAMMA=ezb:JPY:100\r\n[Sonst]\r\nx=1\r\n");
    // A missing section is added at the end with the line ends the file already uses; an empty
    // profile gets CRLF.
    EXPECT_EQ(withSourceLines("[Drucker]\nRand=10\n", {{"ALPHA", "ezb:USD"}}),
              "[Drucker]\nRand=10\n[Kursquellen]\nALPHA=ezb:USD\n");
    EXPECT_EQ(withSourceLines("", {{"ALPHA", "ezb:USD"}}), "[Kursquellen]\r\nALPHA=ezb:USD\r\n");
}

class SourceStore : public TempDirTest {};

TEST_F(SourceStore, StoringTheSourcesKeepsTheOtherSettingsOfTheProfile) {
    lay({{"tickora.ini", "[Drucker]\r\nRand=10\r\n"}});
    // Stores through the file and reads back, where the test above works on text alone.
    ASSERT_EQ(storeSourceLines(dir(), {{"ALPHA", "ezb:USD"}}), core::FileStatus::ok);
    std::vector<SourceLine> lines;
    ASSERT_EQ(readSourceLines(dir(), lines), core::FileStatus::ok);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].source, "ezb:USD");
    EXPECT_EQ(readBytes("tickora.ini"), "[Drucker]\r\nRand=10\r\n[Kursquellen]\r\nALPHA=ezb:USD\r\n");
}

// Has both kinds of quotes around attributes, as either is valid XML, and CHF in addition to the
// currencies asked for elsewhere.
constexpr const char* kDaily = R"(<?xml version="1.0" encoding="UTF-8"?>
<gesmes:Envelope xmlns:gesmes="http://www.gesmes.org/xml/2002-08-01" xmlns="http://www.ecb.int/vocabulary/2002-08-01/eurofxref">
	<gesmes:subject>Reference rates</gesmes:subject>
	<gesmes:Sender>
		<gesmes:name>European Central Bank</gesmes:name>
	</gesmes:Sender>
	<Cube>
		<Cube time='2026-12-17'>
			<Cube currency='USD' rate='1.0462'/>
			<Cube currency='JPY' rate='163.12'/>
			<Cube currency="CHF" rate="0.9305"/>
		</Cube>
	</Cube>
</gesmes:Envelope>
)";

TEST(EcbRates, TheDailyFileGivesTheEuroPriceOfOneOrAHundredUnitsRoundedToTheCent) {
    const auto days = parseEcbRates(kDaily);
    ASSERT_TRUE(days);
    ASSERT_EQ(days->size(), 1u);
    EXPECT_EQ(days->front().day, day(17, 12, 2026));
    ASSERT_EQ(days->front().rates.size(), 3u);
    struct Case {
        // The rate stays text, so the rounding is tested on the exact decimal digits.
        const char* rate;
        int units;
        std::int64_t hundredths;
    };
    // 1 / 1.0462 = 0.9558..., 100 / 163.12 = 0.6130..., 1 / 0.9305 = 1.07469..., 100 / 0.5 = 200
    for (const Case c : {Case{"1.0462", 1, 96}, Case{"163.12", 100, 61}, Case{"0.9305", 1, 107},
                         Case{"0.5", 100, 20000}, Case{"8", 1, 13}, Case{"0.8", 1, 125}}) {
        EXPECT_EQ(euroHundredths(c.rate, c.units), c.hundredths) << c.rate;
    }
    // A rate needs digits on both sides of a point, no sign and no comma, and must not be zero, as
    // it is the divisor.
    for (const char* bad : {"", "0", "0.000", "1,5", "-1.2", ".5", "1.", "1.2.3", "abc"})
        EXPECT_FALSE(euroHundredths(bad, 1)) << bad;
}

TEST(EcbRates, GarbledOrCutFilesAreRefused) {
    const std::string daily = kDaily;
    // Ends in the middle of the JPY element, after a complete USD rate, so a reader that is
    // content with what it has found would wrongly accept it.
    const std::string cut = daily.substr(0, daily.find("<Cube currency='JPY'") + 12);
    // Besides pages and CSV text, the list has a month 13, a rate in words and a day without rates
    // ahead of a good one; each refuses the whole file.
    for (const std::string& text :
         {std::string("<html><body>Wartung</body></html>"), std::string("Datum;Kurs\n17.12.2026;1,5\n"), cut,
          std::string("<Cube><Cube time='2026-13-01'><Cube currency='USD' rate='1.1'/></Cube></Cube>"),
          std::string("<Cube><Cube time='2026-12-01'><Cube currency='USD' rate='eins'/></Cube></Cube>"),
          std::string("<Cube><Cube time='2026-12-01'></Cube><Cube time='2026-11-30'><Cube currency='USD' "
                      "rate='1.1'/></Cube></Cube>")})
        EXPECT_FALSE(parseEcbRates(text)) << text;
}

TEST(AnswerReading, EmptyAnswersAndHtmlPagesAreNoFile) {
    EXPECT_TRUE(refusedAnswer(" \r\n", "text/csv"));
    EXPECT_TRUE(refusedAnswer("Datum;Kurs\n", "text/html; charset=utf-8"));
    // Sent as plain text, so the page has to be recognised by its beginning, past the empty line
    // and in any case of letters. The line before shows the reverse: the content type alone is
    // enough.
    EXPECT_TRUE(refusedAnswer("\n<!DOCTYPE HTML>\n<title>404</title>", "text/plain"));
    EXPECT_TRUE(refusedAnswer("<HTML><body>Fehler</body></HTML>", ""));
    EXPECT_FALSE(refusedAnswer("Datum;Kurs\n17.12.2026;1,5\n", "text/csv"));
    EXPECT_FALSE(refusedAnswer(kDaily, "text/xml"));
}

TEST(AnswerReading, AnEcbCurrencyMissingFromTheFilesIsRefused) {
    const auto days = parseEcbRates(kDaily);
    ASSERT_TRUE(days);
    std::string reason;
    // XAU is a valid source, so it is found missing only when the rates are searched.
    EXPECT_FALSE(ecbHistory(*days, *parseQuoteSource("ezb:XAU", reason)).fault.empty());
    const History chf = ecbHistory(*days, *parseQuoteSource("ezb:CHF", reason));
    EXPECT_EQ(chf.fault, "");
    // 1 / 0.9305 = 1.0747 gives 107 hundredths, with the day of the file.
    EXPECT_EQ(chf.prices, (std::vector<DayPrice>{{day(17, 12, 2026), 107}}));
}

TEST(CsvHistory, ReadsTheShapesOfThePriceImport) {
    struct Case {
        const char* name;
        std::string csv;
        std::vector<DayPrice> prices;
    };
    // Most shapes below carry the same two prices, 1234.56 and 12.50, in hundredths, so one
    // expectation serves them.
    const std::vector<DayPrice> two{{day(15, 12, 2026), 123456}, {day(16, 12, 2026), 1250}};
    // The English file must yield Close and not Open. An empty price or a zero skips its row
    // without a fault. Where several positions are present, the column or the rows of ALPHA count;
    // a single price column needs no exact name. "1.234" could be 1234 or 1.234, and the "12,50"
    // in the next row settles it as 1234.00.
    const Case cases[] = {
        {"German date and price", "Datum;Kurs\r\n15.12.2026;1.234,56\r\n16.12.2026;12,50\r\n", two},
        {"English history", "Date,Open,High,Low,Close,Volume\n2026-12-15,1,2,3,1234.56,100\n"
                            "2026-12-16,1,2,3,12.50,7\n", two},
        {"short years, empty price", "Datum;Schlusskurs\n15.12.26;1234,56\n14.12.26;\n16.12.26;12,5\n", two},
        {"a column per position", "Datum;BETA;ALPHA\n15.12.2026;9;1234,56\n16.12.2026;9;12,50\n", two},
        {"the only position column", "Datum;ALPHA AG\n15.12.2026;1234,56\n16.12.2026;12,50\n", two},
        {"rows of several positions", "Datum;Name;Kurs\n15.12.2026;alpha;1234,56\n15.12.2026;BETA;1\n"
                                      "16.12.2026;ALPHA;12,50\n", two},
        {"ambiguous number read by the file's form", "Datum;Kurs\n15.12.2026;1.234\n16.12.2026;12,50\n",
         {{day(15, 12, 2026), 123400}, {day(16, 12, 2026), 1250}}},
        {"euro column", "Datum;Kurs;Währung\n15.12.2026;1234,56;EUR\n16.12.2026;12,50;eur\n", two},
        {"a zero price is no price", "Datum;Kurs\n15.12.2026;1234,56\n16.12.2026;12,50\n17.12.2026;0\n", two},
    };
    for (const Case& c : cases) {
        // The name decides which column or rows are read, so all cases are read as ALPHA.
        const History history = readCsvHistory(c.csv, "ALPHA");
        EXPECT_EQ(history.fault, "") << c.name;
        EXPECT_EQ(history.prices, c.prices) << c.name;
    }
}

TEST(CsvHistory, RefusesAnswersThatAreNoHistoryOfThePosition) {
    // A lone "1.234" has no other row to settle its form, and "1.234,50" beside "1,234.50"
    // contradicts itself. A price in USD, a day such as 31.02., a negative price, columns for
    // other positions only and a quote that is never closed are refused too.
    const char* cases[] = {
        "",
        "kein Komma, kein Semikolon",
        "Datum;Kurs\n15.12.2026;1.234,56\n16.12.2026;abc\n",
        "Datum;Kurs\n15.12.2026;12,50\n31.02.2026;12,50\n",
        "Datum;Kurs\n15.12.2026;12,50\n16.12.2026;-3\n",
        "Datum;Kurs\n15.12.2026;1.234\n",
        "Datum;Kurs\n15.12.2026;1.234,50\n16.12.2026;1,234.50\n",
        "Datum;Kurs;Währung\n15.12.2026;12,50;USD\n",
        "Datum;Kurs\n15.12.2026;123456,78\n",
        "Datum;BETA;GAMMA\n15.12.2026;1;2\n",
        "Datum;Kurs\n15.12.2026;\"12,50\n",
    };
    for (const char* csv : cases) {
        const History history = readCsvHistory(csv, "ALPHA");
        EXPECT_NE(history.fault, "") << csv;
        // Good rows before the fault must not be handed out, or half a history could be stored.
        EXPECT_TRUE(history.prices.empty()) << csv;
    }
}

class StorePlan : public TempDirTest {
protected:
    // `stored` is a member and already has its value when SetUp() runs. The file holds two entries
    // of 16 bytes.
    void SetUp() override { lay({{"ALPHAFFF.AKT", stored}}); }
    // 14.12. at 10.00 with a sign, 15.12. at 11.00 without.
    const std::string stored = exchange::test::entry("141226", "00001000", "G ") + exchange::test::entry("151226", "00001100");
};

TEST_F(StorePlan, NewDaysAreAppendedAndStoredDaysKeptUnlessReplacing) {
    // One day that is stored at another price, two new ones and one after today, which must not be
    // taken.
    const std::vector<DayPrice> answer{{day(15, 12, 2026), 1150}, {day(16, 12, 2026), 1234},
                                       {day(17, 12, 2026), 1301}, {day(18, 12, 2026), 1400}};
    std::string fault;
    const auto kept = planPriceFile(dir(), "ALPHAFFF.AKT", answer, day(17, 12, 2026), false, fault);
    ASSERT_TRUE(kept) << fault;
    EXPECT_EQ(kept->added, 2u);
    EXPECT_EQ(kept->replaced, 0u);
    // The old bytes stay in front unchanged, with the sign of the first entry, and the new days
    // follow.
    EXPECT_EQ(kept->content, stored + exchange::test::entry("161226", "00001234") +
                                 exchange::test::entry("171226", "00001301"));

    // Planning writes nothing, so this second plan starts from the same file as the first. The
    // 15.12. is the second entry and is overwritten in its place, at byte 16.
    const auto replaced = planPriceFile(dir(), "ALPHAFFF.AKT", answer, day(17, 12, 2026), true, fault);
    ASSERT_TRUE(replaced) << fault;
    EXPECT_EQ(replaced->replaced, 1u);
    EXPECT_EQ(replaced->content.substr(16, 16), exchange::test::entry("151226", "00001150"));

    // Nothing to add is not a fault: there is a plan, and its counts are 0.
    const auto old = planPriceFile(dir(), "ALPHAFFF.AKT", {{{day(14, 12, 2026), 999}}}, day(17, 12, 2026), false, fault);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->added + old->replaced, 0u);

    const std::vector<FilePlan> plans{*kept};
    // Only this call changes the file, and what it stores is the content of the plan byte for
    // byte.
    ASSERT_EQ(commitPlans(dir(), plans), core::FileStatus::ok);
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"), kept->content);
    core::FileStatus status = core::FileStatus::ok;
    // Reading the last day back closes the circle, as the next fetch starts from it.
    EXPECT_EQ(lastStoredDay(dir(), "ALPHAFFF.AKT", status), day(17, 12, 2026));
}

TEST(StorePlanDays, TheFirstMissingDayFollowsTheLastStoredOneOrLiesNinetyDaysBack) {
    // The day after the last stored one may fall in a new year.
    EXPECT_EQ(firstMissingDay(day(31, 12, 2025), day(17, 12, 2026)), day(1, 1, 2026));
    // Without a stored price, the start is 90 days before today: 17 days back to the end of
    // November, 30 and 31 more to the end of September, and 12 more to 18.09.
    EXPECT_EQ(firstMissingDay(std::nullopt, day(17, 12, 2026)), day(18, 9, 2026));
}

} // namespace
} // namespace quotes
