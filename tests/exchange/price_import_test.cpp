// Importing prices from CSV texts, checked against the bytes of the price files they leave.

#include "exchange/import_summary.h"
#include "exchange/price_import.h"

#include "crash_points.h"
#include "exchange_records.h"
#include "temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace exchange {
namespace {

using test::entry;

// Runs CSV texts through planImport and commitImport and checks the outcome, the report and the
// exact bytes of the price files. The fixture lays four positions and two stored prices for ALPHA;
// import() keeps its plan in the fixture, so a test can read the report or commit the same plan
// again with the good rows kept. Tests that loop over a table call SetUp() for each case, because
// prices stored by one case would count as unchanged or replaced in the next. Expected files are
// built with entry(), whose price digits are hundredths.
std::string positionFile() {
    return test::positionFile({position("ALPHA", "AKT Aktie"), position("BETA ST", "AKT Aktie"),
                               position("MUNCHENER", "AKT Aktie"), position("GAMMA", "AKI Aktienindex")});
}

class PriceImport : public TempDirTest {
protected:
    // Also called by the tests themselves: laying these two files drops the price files an earlier
    // case has created.
    void SetUp() override { lay({{"aktdef.000", positionFile()}, {"ALPHAFFF.AKT", alpha}}); }

    // Plans and commits; the plan stays for a look at its report.
    ImportOutcome import(std::string_view csv, bool keepGood = false, const std::string& position = {}) {
        // The plan is replaced on each call, so its counts and issues belong to the latest import.
        // Without a chosen position the file has to name its positions itself.
        plan = planImport(dir(), csv, {position});
        return commitImport(dir(), plan, keepGood);
    }

    // The price files (without the position file) as they are now.
    Files prices() const {
        // Comparing the whole map also catches a price file that should not have been created.
        Files all = files();
        all.erase("aktdef.000");
        return all;
    }

    // 5 March stands before 4 March, so a test sees whether the stored order is kept. The first
    // entry has a sign, the second none.
    const std::string alpha = entry("050393", "00001000", "G ") + entry("040393", "00001100");
    ImportPlan plan;
};

TEST_F(PriceImport, ReadsTheUsualFormsOfBanksAndBrokersIntoTheSamePriceFile) {
    // Every text stores ALPHA 1,234.56 with sign "b " on 8 March 1993 and BETA ST 7.50 without a sign.
    const std::string expectedAlpha = alpha + entry("080393", "00123456", "b ");
    const std::string expectedBeta = entry("080393", "00000750");
    const struct {
        const char* what;
        std::string csv;
    } cases[] = {
        {"German, semicolons", "Datum;Name;Kurs;Zeichen\n08.03.1993;ALPHA;1.234,56;b\n08.03.1993;BETA ST;7,50;\n"},
        {"English, commas, quoted thousands", "Date,Symbol,Close,Sign\r\n1993-03-08,alpha,\"1,234.56\",b\r\n"
                                              "1993-03-08,beta st,7.5,\r\n"},
        {"tabs, two-digit years", "Tag\tPosition\tSchlusskurs\tZusatz\n08.03.93\tALPHA\t1234,56\tb\n"
                                  "08.03.93\tBETA ST\t7,50\t\n"},
        {"abbreviations: the first 8 characters, the price file name",
         "Datum;K\xFCrzel;Kurs;Zeichen\n08.03.1993;ALPHAFFF.AKT;1234,56;b\n08.03.1993;BETAFSTF;7,50;\n"},
        {"a column it does not read, blank lines, an empty row", "Datum;Name;Volumen;Kurs;Zeichen\n\n"
                                                                 "08.03.1993;ALPHA;1200;1.234,56;b\n;;;;\n"
                                                                 "08.03.1993;BETA ST;;7,50;\n\n"},
        {"a row per day", "Datum;ALPHA;ALPHA Zeichen;BETA ST;GAMMA\n08.03.1993;1.234,56;b;7,50;\n"},
        {"every line ending with a separator", "Datum;Name;Kurs;Zeichen;\n08.03.1993;ALPHA;1.234,56;b;\n"
                                               "08.03.1993;BETA ST;7,50;;\n"},
    };
    // Each text must lead to the same bytes: 1.234,56 becomes 00123456, the sign b gets a blank as
    // its second byte, and a missing sign becomes two NUL bytes.
    for (const auto& c : cases) {
        SetUp();
        EXPECT_EQ(import(c.csv), ImportOutcome::stored) << c.what;
        EXPECT_EQ(prices(), (Files{{"ALPHAFFF.AKT", expectedAlpha}, {"BETAFSTF.AKT", expectedBeta}})) << c.what;
        EXPECT_EQ(plan.report.added, 2u) << c.what;
        EXPECT_TRUE(leftovers().empty()) << c.what;
    }
}

TEST_F(PriceImport, NamesInUtf8WithOrWithoutByteOrderMarkAndInWindows1252FindTheSamePosition) {
    // The position is stored with a plain U, and Ü or ü in either character set must find it. The
    // byte order mark is a literal of its own because the D of Datum would otherwise be read as
    // one more hex digit of the escape.
    for (const std::string& csv : {std::string("Datum;Name;Kurs\n08.03.1993;M\xC3\x9CNCHENER;12,50\n"),
                                   std::string("\xEF\xBB\xBF"
                                               "Datum;Name;Kurs\n08.03.1993;M\xC3\xBCnchener;12,50\n"),
                                   std::string("Datum;Name;Kurs\n08.03.1993;M\xDCNCHENER;12,50\n")}) {
        SetUp();
        EXPECT_EQ(import(csv), ImportOutcome::stored) << csv;
        EXPECT_EQ(readBytes("MUNCHENE.AKT"), entry("080393", "00001250")) << csv;
    }
}

TEST_F(PriceImport, ADayAlreadyStoredIsReplacedInPlaceAndANewOneAppendedEvenWhenEarlier) {
    // 5 March keeps its place but loses its sign G, as the file has no sign column: a replacement
    // covers the whole entry. 1 March goes to the end although it is the earliest day.
    EXPECT_EQ(import("Datum;Name;Kurs\n05.03.1993;ALPHA;20\n01.03.1993;ALPHA;30\n04.03.1993;ALPHA;11\n"),
              ImportOutcome::stored);
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"),
              entry("050393", "00002000") + entry("040393", "00001100") + entry("010393", "00003000"));
    EXPECT_EQ(plan.report.added, 1u);
    EXPECT_EQ(plan.report.replaced, 1u);
    EXPECT_EQ(plan.report.unchanged, 1u); // 11.00 without a sign was stored already

    // The same file again changes nothing.
    EXPECT_EQ(import("Datum;Name;Kurs\n05.03.1993;ALPHA;20\n"), ImportOutcome::nothingToStore);
    EXPECT_EQ(plan.report.unchanged, 1u);
}

TEST_F(PriceImport, AZeroPriceIsNoPriceAndIsSkippedWithoutRefusingTheFile) {
    // Both 0,00 and an empty cell count as skipped. Skipped rows are reported as issues but not as
    // refused, so the file is stored without keepGood.
    EXPECT_EQ(import("Datum;Name;Kurs\n05.03.1993;ALPHA;0,00\n06.03.1993;ALPHA;\n06.03.1993;BETA ST;1\n"),
              ImportOutcome::stored);
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"), alpha) << "a zero price neither replaces nor appends";
    EXPECT_EQ(readBytes("BETAFSTF.AKT"), entry("060393", "00000100"));
    EXPECT_EQ(plan.report.skipped, 2u);
    EXPECT_EQ(plan.report.refused, 0u);
    ASSERT_EQ(plan.report.issues.size(), 2u);
    EXPECT_EQ(plan.report.issues[0].line, 2);
    EXPECT_EQ(plan.report.issues[0].reason, IssueReason::noPrice);
}

TEST_F(PriceImport, ARefusedValueStoresNothingUnlessTheGoodOnesAreToBeKept) {
    // The dates mark the range from 01.01.1980 to 31.12.2079, which two-digit years can tell
    // apart. 100000 lies just above the largest price, 99999.99, and is refused with and without
    // separators.
    const struct {
        std::string row; // line 3, after a good row for BETA ST
        IssueReason reason;
        std::string text;
    } cases[] = {
        {"08.03.1993;OMEGA;1", IssueReason::unknownPosition, "OMEGA"},
        {"08.03.1993;;1", IssueReason::missingPosition, ""},
        {"31.02.1993;ALPHA;1", IssueReason::badDate, "31.02.1993"},
        {"1993-3-8;ALPHA;1", IssueReason::badDate, "1993-3-8"},
        {"31.12.1979;ALPHA;1", IssueReason::dateOutOfRange, "31.12.1979"},
        {"01.01.2080;ALPHA;1", IssueReason::dateOutOfRange, "01.01.2080"},
        {"08.03.1993;ALPHA;100000", IssueReason::priceTooLarge, "100000"},
        {"08.03.1993;ALPHA;100.000,00", IssueReason::priceTooLarge, "100.000,00"},
        {"08.03.1993;ALPHA;-5", IssueReason::negativePrice, "-5"},
        {"08.03.1993;ALPHA;zwölf", IssueReason::badNumber, "zwölf"},
        {"08.03.1993;ALPHA;1;X", IssueReason::unknownSign, "X"},
    };
    for (const auto& c : cases) {
        // The header has four fields, so a row without a sign gets an empty fourth one. Otherwise
        // the file would fail as malformed before the value in question is judged.
        const std::string csv = "Datum;Name;Kurs;Zeichen\n08.03.1993;BETA ST;2;\n" +
                                (c.row.find(";X") != std::string::npos ? c.row : c.row + ";") + "\n";
        SetUp();
        EXPECT_EQ(import(csv), ImportOutcome::refusedValues) << c.row;
        EXPECT_EQ(prices(), (Files{{"ALPHAFFF.AKT", alpha}})) << c.row;
        ASSERT_EQ(plan.report.issues.size(), 1u) << c.row;
        EXPECT_EQ(plan.report.issues[0].line, 3) << c.row;
        EXPECT_EQ(plan.report.issues[0].reason, c.reason) << c.row;
        EXPECT_EQ(plan.report.issues[0].text, c.text) << c.row;

        // The refused commit leaves the plan usable: the same plan, now with the good rows kept,
        // stores BETA ST's 2.00.
        EXPECT_EQ(commitImport(dir(), plan, true), ImportOutcome::stored) << c.row;
        EXPECT_EQ(prices(), (Files{{"ALPHAFFF.AKT", alpha}, {"BETAFSTF.AKT", entry("080393", "00000200")}})) << c.row;
    }
}

TEST_F(PriceImport, TheLargestPriceIsStoredAndAnUndefinedPositionIsOneLineForAllItsRows) {
    // Both OMEGA rows share one issue that names the first line and counts two values. 99999,99 is
    // the upper limit and must pass.
    EXPECT_EQ(import("Datum;Name;Kurs\n08.03.1993;ALPHA;99999,99\n08.03.1993;OMEGA;1\n09.03.1993;OMEGA;2\n"),
              ImportOutcome::refusedValues);
    ASSERT_EQ(plan.report.issues.size(), 1u);
    EXPECT_EQ(plan.report.issues[0].line, 3);
    EXPECT_EQ(plan.report.issues[0].values, 2u);
    EXPECT_EQ(issueLine(plan.report.issues[0]), "Zeile 3: „OMEGA“: die Position ist nicht definiert (2 Kurse)");
    EXPECT_EQ(commitImport(dir(), plan, true), ImportOutcome::stored);
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"), alpha + entry("080393", "09999999"));
}

TEST_F(PriceImport, AMalformedFileChangesNothingAndNamesItsFirstBadLine) {
    // The first case has two bad lines, 3 and 4, and reports the earlier one. An open quote is
    // reported where it starts, not at the end of the file. The text with a NUL byte is built with
    // its length of 36, since a string made from the bare literal would end at that byte.
    const struct {
        std::string csv;
        int line;
    } cases[] = {
        {"Datum;Name;Kurs\n08.03.1993;ALPHA;1\n08.03.1993;BETA ST\n09.03.1993;ALPHA;2;b\n", 3}, // a missing column
        {"Datum;Name;Kurs\n08.03.1993;\"ALPHA;1\n08.03.1993;BETA ST;2\n", 2},                   // a quote left open
        {"08.03.1993;ALPHA;1\n", 1},                                                            // no header
        {"Datum;Name;Wert\n08.03.1993;ALPHA;1\n", 1},                                           // no price column
        {"Datum;Kurs\n08.03.1993;1\n", 1},                                                      // no position
        {"", 1},
        {std::string("Datum;Name;Kurs\n08.03.1993;ALPHA;1\0\n", 36), 2},
        {"\xFF\xFE"
         "D\0a\0",
         1},
    };
    for (const auto& c : cases) {
        SetUp();
        // Keeping the good rows does not help here: a file that cannot be read as a table stores
        // nothing.
        EXPECT_EQ(import(c.csv, true), ImportOutcome::notRead) << c.csv;
        ASSERT_TRUE(plan.report.fault) << c.csv;
        EXPECT_EQ(plan.report.fault->line, c.line) << c.csv << plan.report.fault->reason;
        EXPECT_EQ(prices(), (Files{{"ALPHAFFF.AKT", alpha}})) << c.csv;
    }
}

TEST_F(PriceImport, AFileWithoutPositionColumnIsForThePositionChosen) {
    // The chosen name is found regardless of case, and Schluss is taken as the price column rather
    // than the opening price. The literal is split because the f after the escape is a hex digit.
    EXPECT_EQ(import("Datum;Er\xF6"
                     "ffnung;Schluss\n08.03.1993;7;7,25\n",
                     false, "beta st"),
              ImportOutcome::stored);
    EXPECT_EQ(readBytes("BETAFSTF.AKT"), entry("080393", "00000725"));
    EXPECT_EQ(import("Datum;Schluss\n08.03.1993;7\n", false, "OMEGA"), ImportOutcome::notRead);
    ASSERT_TRUE(plan.report.fault);
    EXPECT_EQ(plan.report.fault->line, 0);
    EXPECT_EQ(plan.report.fault->reason, "Die Position \"OMEGA\" ist nicht definiert.");
}

TEST_F(PriceImport, AnAmbiguousNumberTakesTheFormTheFileShowsAndIsRefusedWithoutOne) {
    // 1.234 may be 1234.00 or 1.234, so other cells must decide: 12,50 makes it 00123400, while
    // 12.50 makes it 1.23 after rounding, whether it comes before or after. Dotted dates also
    // settle it as 1234.00. With no hint, or with 1,50 and 1.50 contradicting each other, the
    // value is refused.
    const struct {
        std::string csv;
        const char* stored; // price field of 08.03.1993, nullptr: refused
    } cases[] = {
        {"Datum;Name;Kurs\n08.03.1993;BETA ST;1.234\n09.03.1993;BETA ST;12,50\n", "00123400"},
        {"Date,Name,Close\n1993-03-08,BETA ST,1.234\n1993-03-09,BETA ST,12.50\n", "00000123"},
        {"Date,Name,Close\n1993-03-09,BETA ST,12.50\n1993-03-08,BETA ST,1.234\n", "00000123"},
        {"Datum;Name;Kurs\n08.03.1993;BETA ST;1.234\n09.03.1993;BETA ST;5\n", "00123400"}, // dotted dates
        {"Date;Name;Close\n1993-03-08;BETA ST;1.234\n1993-03-09;BETA ST;5\n", nullptr},
        {"Datum;Name;Kurs\n08.03.1993;BETA ST;1.234\n09.03.1993;BETA ST;1,50\n10.03.1993;BETA ST;1.50\n", nullptr},
    };
    for (const auto& c : cases) {
        SetUp();
        import(c.csv);
        // Just the ambiguous row is refused; the other numbers of the file are clear by
        // themselves.
        if (!c.stored) {
            EXPECT_EQ(plan.report.refused, 1u) << c.csv;
            ASSERT_FALSE(plan.report.issues.empty()) << c.csv;
            EXPECT_EQ(plan.report.issues[0].reason, IssueReason::ambiguousNumber) << c.csv;
            continue;
        }
        EXPECT_EQ(plan.report.refused, 0u) << c.csv;
        // A search is enough, as the file also holds the prices of the other rows.
        EXPECT_NE(readBytes("BETAFSTF.AKT").find(entry("080393", c.stored)), std::string::npos) << c.csv;
    }
}

TEST_F(PriceImport, AFileTheLoopLimitFillsTakesReplacementsButNoNewDay) {
    std::string full;
    for (int i = 0; i < core::kMaxLoopRecords; ++i)
        full += entry("010180", "00000100");
    // Gives the sixth entry, at byte 80, a date of its own, so that exactly one entry matches 2
    // January 1980.
    full.replace(16 * 5, 6, "020180");
    writeBytes("ALPHAFFF.AKT", full);
    EXPECT_EQ(import("Datum;Name;Kurs\n02.01.1980;ALPHA;3\n03.01.1980;ALPHA;4\n", true), ImportOutcome::stored);
    const std::string now = readBytes("ALPHAFFF.AKT");
    EXPECT_EQ(now.size(), full.size());
    EXPECT_EQ(now.substr(16 * 5, 16), entry("020180", "00000300"));
    ASSERT_EQ(plan.report.issues.size(), 1u);
    EXPECT_EQ(plan.report.issues[0].reason, IssueReason::priceFileFull);
    EXPECT_EQ(plan.report.issues[0].line, 3);
}

TEST_F(PriceImport, APartialEntryAtTheEndGivesWayToTheFirstAppendedOne) {
    // Five stray bytes follow two whole entries. A replacement leaves them alone; an appended
    // entry is written at byte 32, the next entry boundary, and so takes their place.
    writeBytes("ALPHAFFF.AKT", alpha + "05039");
    EXPECT_EQ(import("Datum;Name;Kurs\n05.03.1993;ALPHA;3\n"), ImportOutcome::stored);
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"), entry("050393", "00000300") + entry("040393", "00001100") + "05039");
    EXPECT_EQ(import("Datum;Name;Kurs\n08.03.1993;ALPHA;4\n"), ImportOutcome::stored);
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"),
              entry("050393", "00000300") + entry("040393", "00001100") + entry("080393", "00000400"));
}

TEST_F(PriceImport, APriceFileThatCannotBeReadRefusesItsValues) {
    // A directory under the price file's name cannot be read as a file. The issue quotes that file
    // name instead of a cell, and ALPHA is still stored because the good rows are kept.
    std::filesystem::create_directory(path("BETAFSTF.AKT"));
    EXPECT_EQ(import("Datum;Name;Kurs\n08.03.1993;ALPHA;3\n08.03.1993;BETA ST;4\n", true), ImportOutcome::stored);
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"), alpha + entry("080393", "00000300"));
    ASSERT_EQ(plan.report.issues.size(), 1u);
    EXPECT_EQ(plan.report.issues[0].reason, IssueReason::unreadablePriceFile);
    EXPECT_EQ(plan.report.issues[0].text, "BETAFSTF.AKT");
}

// The files a crash leaves are all old or all new, whichever file operation it hits.
TEST_F(PriceImport, ACrashAtAnyFileOperationLeavesAllPriceFilesOldOrAllNew) {
    const std::string csv = "Datum;Name;Kurs\n05.03.1993;ALPHA;3\n08.03.1993;BETA ST;4\n08.03.1993;GAMMA;5\n";
    const Files before = files();
    // One undisturbed run supplies the new state. It changes ALPHA's file and creates two others,
    // so a mixture of old and new would be visible.
    ASSERT_EQ(import(csv), ImportOutcome::stored);
    const Files after = files();
    const int operations = testing_support::killAtEveryOperation(
        [&] {
            // Each run has to start from the old files, since the run before may have stored the
            // new ones.
            lay(before);
            import(csv);
        },
        [&](int n) {
            // Recovery comes before the comparison, because a kill may leave a change half done on
            // disk.
            ASSERT_NE(core::recoverFileChanges(dir()), core::FileStatus::ioError) << n;
            const Files left = files();
            EXPECT_TRUE(left == before || left == after) << "killed before file operation " << n;
            EXPECT_TRUE(leftovers().empty()) << n;
        });
    // Guards the test itself: with too few operations hit, the checks above would prove little.
    EXPECT_GT(operations, 6);
}

// The counts must add up: 3 prices read are 1 good, 1 skipped and 1 refused. The preview shows an
// accepted price in its normal form, 1.234,56 as 1234.56, but a refused row keeps its cells as
// written, hence 7 and not 7.00.
TEST_F(PriceImport, TheSummaryTellsWhatWasReadAndWhatHappened) {
    import("Datum;Name;Kurs;Zeichen\n08.03.1993;ALPHA;1.234,56;b\n09.03.1993;ALPHA;0;\n09.03.1993;ALPHA;7;Q\n");
    const std::vector<std::string> expected{
        "Aufbau: eine Zeile je Position und Tag",
        "Zeichensatz: UTF-8, Trennzeichen: Semikolon",
        "Zahlen: 1.234,56, Datum: TT.MM.JJJJ",
        "Spalten: 1 „Datum“ = Datum, 2 „Name“ = Position, 3 „Kurs“ = Kurs, 4 „Zeichen“ = Zeichen",
    };
    EXPECT_EQ(recognisedLines(plan.report), expected);
    const std::vector<std::string> summary{
        "Kurse gelesen: 3",
        "Fehlerfrei: 1 (neu 1, ersetzend 0, unverändert 0)",
        "Übersprungen: 1",
        "Abgewiesen: 1",
        "Zeile 3: „0“: kein Kurs (leer oder 0), übersprungen",
        "Zeile 4: „Q“: unbekanntes Kurszeichen",
        "Es wurde nichts gespeichert, da 1 Kurs abgewiesen wurde.",
    };
    EXPECT_EQ(summaryLines(plan.report, ImportOutcome::refusedValues), summary);
    ASSERT_EQ(plan.report.preview.size(), 3u);
    EXPECT_EQ(previewLine(plan.report.preview[0]), "2\t| 08.03.1993\t| ALPHA\t| 1234.56\t| b\t| neu");
    EXPECT_EQ(previewLine(plan.report.preview[2]),
              "4\t| 09.03.1993\t| ALPHA\t| 7\t| Q\t| abgewiesen: unbekanntes Kurszeichen");
}

// Widths count characters, not UTF-8 bytes, and include the ellipsis: 10 for the date, 25 for the
// name, 9 for the price and 2 for the sign. Several cells of this row are bad; the undefined
// position is the reason shown.
TEST_F(PriceImport, ThePreviewCutsACellLongerThanItsColumnAndAMessageQuotesAtMostSixtyCharacters) {
    import("Datum;Name;Kurs;Zeichen\n08.03.1993 abends;Aktiengesellschaft für Überseehandel;1.234.567,89;ex D\n");
    ASSERT_EQ(plan.report.preview.size(), 1u);
    EXPECT_EQ(previewLine(plan.report.preview[0]),
              "2\t| 08.03.199…\t| Aktiengesellschaft für Ü…\t| 1.234.56…\t| e…\t| abgewiesen: die Position ist nicht "
              "definiert");
    ASSERT_FALSE(plan.report.issues.empty());
    EXPECT_THAT(issueLine(plan.report.issues[0]), ::testing::HasSubstr("„Aktiengesellschaft für Überseehandel“"));

    // A cell of a megabyte is quoted with its first 59 characters and an ellipsis.
    const std::string huge(1 << 20, 'x');
    import("Datum;Name;Kurs\n08.03.1993;ALPHA;1" + huge + "\n");
    ASSERT_EQ(plan.report.issues.size(), 1u);
    EXPECT_EQ(issueLine(plan.report.issues[0]),
              "Zeile 2: „1" + huge.substr(0, 58) + "…“: kein Kurs (erwartet z. B. 1234,56 oder 1234.56)");
}

// Prices with more decimals than a price file keeps are rounded half away from zero, and the report counts them.
TEST_F(PriceImport, ExtraDecimalsAreRoundedAndCounted) {
    // 735.109985 becomes 735.11 and 755.979980 becomes 755.98. 12.504 counts as rounded too,
    // although it ends as 12.50 like the exact price before it.
    EXPECT_EQ(import("Date,Name,Close\n1993-03-08,BETA ST,735.109985\n1993-03-09,BETA ST,755.979980\n"
                     "1993-03-10,BETA ST,12.50\n1993-03-11,BETA ST,12.504\n"),
              ImportOutcome::stored);
    EXPECT_EQ(readBytes("BETAFSTF.AKT"), entry("080393", "00073511") + entry("090393", "00075598") +
                                             entry("100393", "00001250") + entry("110393", "00001250"));
    EXPECT_EQ(plan.report.rounded, 3u);
    EXPECT_THAT(summaryLines(plan.report, ImportOutcome::stored),
                ::testing::Contains("Auf zwei Nachkommastellen gerundet: 3"));
    ASSERT_GE(plan.report.preview.size(), 1u);
    EXPECT_EQ(plan.report.preview[0].price, "735.11");
    // The German portal's "87,669" among numbers that show the decimal comma.
    import("Datum;Name;Kurs\n08.03.1993;GAMMA;87,669\n09.03.1993;GAMMA;87,5\n");
    EXPECT_EQ(readBytes("GAMMAFFF.AKI"), entry("080393", "00008767") + entry("090393", "00008750"));
    // 87,5 has fewer than two decimals and does not count, and the three of the import before are
    // gone with its plan.
    EXPECT_EQ(plan.report.rounded, 1u);
}


// Downloads as providers write them, each the history of one position chosen for the file.
TEST_F(PriceImport, OnePositionHistoriesAsProvidersWriteThem) {
    // Each file is imported for GAMMA. In the second case 12/16 proves that the month comes first,
    // so 12/05 is 5 December. In the semicolon case 13,5 shows the decimal comma, so 13,247 is
    // rounded to 13.25. Wert becomes the price column as the only one with numbers; in the
    // malformed files above, where no position is chosen, that heading is not accepted.
    const struct {
        const char* what;
        std::string csv;
        std::string stored; // GAMMA's price file afterwards
        const char* recognised; // a line of the report
    } cases[] = {
        {"Yahoo-style: Close among Open, High, Low, Adj Close and Volume",
         "Date,Open,High,Low,Close,Adj Close,Volume\n2026-12-15,733.00,737.50,731.20,735.109985,735.109985,1234500\n"
         "2026-12-16,750.10,757.00,749.00,755.979980,755.979980,998800\n",
         entry("151226", "00073511") + entry("161226", "00075598"), "Spalten: 1 „Date“ = Datum, 2 „Open“ wird nicht "
                                                                    "gelesen, 3 „High“ wird nicht gelesen"},
        {"Nasdaq-style: Close/Last with dollar signs, American dates, blanks after the commas",
         "Date, Close/Last, Volume, Open, High, Low\r\n12/16/2026, $323.34, 1200, $320.00, $324.10, $319.00\r\n"
         "12/05/2026, $321.5, 1100, $320.00, $322.00, $318.50\r\n",
         entry("161226", "00032334") + entry("051226", "00032150"), "Zahlen: 1,234.56, Datum: MM/TT/JJJJ"},
        {"German portal: a title and a blank line, semicolons, decimal commas, the close with three decimals",
         "ISHARES TECDAX (DE)(WKN: A0F5UE)\n\nDatum;Er\xC3\xB6\x66\x66nung;Hoch;Tief;Schlusskurs;Volumen\n"
         "16.12.2026;13,20;13,2835;13,19;13,247;1.200\n15.12.2026;13,10;13,25;13,05;13,2;800\n",
         entry("161226", "00001325") + entry("151226", "00001320"), "Zeilen 1 bis 2 vor der Kopfzeile übersprungen"},
        {"semicolons and no point in any number: the comma is the decimal mark",
         "Date;Close\n2026-12-16;13,247\n2026-12-17;13,5\n", entry("161226", "00001325") + entry("171226", "00001350"),
         "Zahlen: 1.234,56, Datum: JJJJ-MM-TT"},
        {"a price-history tool: the price is its amount",
         "date,base,quote,amount,source,type\n2026-12-15,GAMMA,EUR,87.669012,ecb,close\n"
         "2026-12-16,GAMMA,EUR,88.1,ecb,close\n",
         entry("151226", "00008767") + entry("161226", "00008810"), "4 „amount“ = Kurs"},
        {"the only column of numbers", "Tag;Wertpapier-Info;Wert\n16.12.2026;Index;EUR 1.234,50\n",
         entry("161226", "00123450"), "3 „Wert“ = Kurs"},
    };
    for (const auto& c : cases) {
        SetUp();
        EXPECT_EQ(import(c.csv, false, "GAMMA"), ImportOutcome::stored) << c.what;
        EXPECT_EQ(readBytes("GAMMAFFF.AKI"), c.stored) << c.what;
        EXPECT_EQ(plan.report.refused, 0u) << c.what;
        const std::vector<std::string> lines = recognisedLines(plan.report);
        EXPECT_THAT(lines, ::testing::Contains(::testing::HasSubstr(c.recognised))) << c.what;
    }
}

// What stays unclear is refused with a message that says what settles it.
TEST_F(PriceImport, WhatTheFileLeavesOpenIsRefusedWithWhatSettlesIt) {
    // Opening and high are both numbers but neither is a closing price, so the file is not read at
    // all.
    EXPECT_EQ(import("Datum;Er\xC3\xB6\x66\x66nung;Hoch\n16.12.2026;13,2;13,3\n", false, "GAMMA"), ImportOutcome::notRead);
    ASSERT_TRUE(plan.report.fault);
    EXPECT_THAT(plan.report.fault->reason, ::testing::HasSubstr("Die Datei hat keine Kursspalte"));

    const std::string oneThousand = "Date,Close\n2026-12-16,1.234\n";
    EXPECT_EQ(import(oneThousand, false, "GAMMA"), ImportOutcome::refusedValues);
    ASSERT_EQ(plan.report.issues.size(), 1u);
    EXPECT_THAT(issueLine(plan.report.issues[0]), ::testing::HasSubstr("--decimal-comma oder --decimal-point"));
    // The form given by the caller settles what the file leaves open: the same 1.234 is stored as
    // 1234.00 or, rounded, as 1.23.
    for (const auto& [form, stored] : {std::pair{NumberForm::german, "00123400"}, {NumberForm::english, "00000123"}}) {
        SetUp();
        plan = planImport(dir(), oneThousand, {"GAMMA", form});
        EXPECT_EQ(commitImport(dir(), plan, false), ImportOutcome::stored);
        EXPECT_EQ(readBytes("GAMMAFFF.AKI"), entry("161226", stored));
    }

    SetUp();
    // No date here has a part above 12, so day and month could be swapped. In the next file 13/04
    // shows that the day comes first, which makes 01/02 the first of February. Nothing was stored
    // in between, so no new SetUp() is needed.
    EXPECT_EQ(import("Date,Close\n01/02/2026,5\n03/04/2026,6\n", false, "GAMMA"), ImportOutcome::refusedValues);
    ASSERT_FALSE(plan.report.issues.empty());
    EXPECT_EQ(plan.report.issues[0].reason, IssueReason::ambiguousDate);
    EXPECT_EQ(import("Date,Close\n01/02/2026,5\n13/04/2026,6\n", false, "GAMMA"), ImportOutcome::stored);
    EXPECT_EQ(readBytes("GAMMAFFF.AKI"), entry("010226", "00000500") + entry("130426", "00000600"));
}

} // namespace
} // namespace exchange
