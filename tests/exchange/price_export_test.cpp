// Exporting price entries as CSV, and reading an export back.

#include "exchange/price_export.h"
#include "exchange/price_import.h"

#include "exchange_records.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace exchange {
namespace {

using test::entry;

// Lays a position file and price files in a temporary directory, exports them and compares the CSV
// text and the counts of the result. run() hands the records over in memory while the prices come
// from the files, so both must describe the same positions; -1 stands for all positions, another
// number is an index into records, and no day means all days. GAMMA has no price file unless a
// test creates something under its name. The last tests import an export again and replace an
// existing export file.
class PriceExport : public TempDirTest {
protected:
    void SetUp() override {
        const std::string bytes = test::positionFile({records[0], records[1], records[2]});
        // ALPHA's entries are not in date order; one has the sign of two blanks, one none.
        lay({{"aktdef.000", bytes},
             {"ALPHAFFF.AKT",
              entry("050393", "00123456", "G ") + entry("040393", "00000050") + entry("030105", "09999999", "  ")},
             {"BETAFSTF.AKT", entry("050393", "00000700", "PS")}});
    }

    ExportResult run(Layout layout, int position = -1, std::optional<core::CalendarDay> day = {}) {
        return exportPrices(dir(), records, {layout, position, day});
    }

    const std::vector<positions::PositionRecord> records{
        position("ALPHA", "AKT Aktie"), position("BETA ST", "AKT Aktie"), position("GAMMA", "AKI Aktienindex")};
};

// Rows follow the positions and, within one, the entries as stored, so 5 March stands before 4
// March. The blank after G is dropped, but a sign of two blanks is kept in quotes to differ from
// no sign. GAMMA is not counted.
TEST_F(PriceExport, ARowPerPositionAndDayInTheOrderOfEachPriceFile) {
    const ExportResult result = run(Layout::perPositionAndDay);
    EXPECT_EQ(result.csv, "Datum,Position,Kurs,Zeichen\n"
                          "1993-03-05,ALPHA,1234.56,G\n"
                          "1993-03-04,ALPHA,0.50,\n"
                          "2005-01-03,ALPHA,99999.99,\"  \"\n"
                          "1993-03-05,BETA ST,7.00,PS\n");
    EXPECT_EQ(result.prices, 4u);
    EXPECT_EQ(result.positions, 2u);
}

TEST_F(PriceExport, ARowPerDayInDateOrderWithSignColumnsOnlyWhereThereAreSigns) {
    // Without its sign BETA ST loses its sign column, while ALPHA keeps one although its 4 March
    // has none. A day without a price leaves the cell empty.
    writeBytes("BETAFSTF.AKT", entry("050393", "00000700"));
    EXPECT_EQ(run(Layout::perDay).csv, "Datum,ALPHA,ALPHA Zeichen,BETA ST\n"
                                       "1993-03-04,0.50,,\n"
                                       "1993-03-05,1234.56,G,7.00\n"
                                       "2005-01-03,99999.99,\"  \",\n");
}

TEST_F(PriceExport, OnePositionOrOneDay) {
    EXPECT_EQ(run(Layout::perPositionAndDay, 1).csv, "Datum,Position,Kurs,Zeichen\n1993-03-05,BETA ST,7.00,PS\n");
    const ExportResult day = run(Layout::perDay, -1, core::CalendarDay{5, 3, 1993});
    EXPECT_EQ(day.csv, "Datum,ALPHA,ALPHA Zeichen,BETA ST,BETA ST Zeichen\n1993-03-05,1234.56,G,7.00,PS\n");
    EXPECT_EQ(day.prices, 2u);
    // Index 2 is GAMMA, whose missing price file gives no prices.
    EXPECT_EQ(run(Layout::perPositionAndDay, 2).prices, 0u);
}

TEST_F(PriceExport, EntriesThatAreNoDateOrPriceAndFilesThatCannotBeReadAreLeftOutAndTold) {
    // 31 February, a letter in the date and a letter in the price make the three invalid entries;
    // the good one after them must still be exported. A directory in place of GAMMA's file makes
    // it unreadable.
    writeBytes("BETAFSTF.AKT", entry("310293", "00000700") + entry("0503x3", "00000700") + entry("050393", "0000x700") +
                                   entry("060393", "00000800"));
    std::filesystem::create_directory(path("GAMMAFFF.AKI"));
    const ExportResult result = run(Layout::perPositionAndDay, -1, {});
    EXPECT_EQ(result.invalidEntries, 3u);
    EXPECT_EQ(result.unreadableFiles, std::vector<std::string>{"GAMMAFFF.AKI"});
    EXPECT_NE(result.csv.find("1993-03-06,BETA ST,8.00,\n"), std::string::npos) << result.csv;
}

TEST_F(PriceExport, AnExportReadBackGivesTheSameFilesByteForByte) {
    for (const Layout layout : {Layout::perPositionAndDay, Layout::perDay}) {
        // Restores the files in stored order, as the previous round may have left others.
        SetUp();
        if (layout == Layout::perDay) // a row per day lists days in date order: so must the files
            writeBytes("ALPHAFFF.AKT", entry("040393", "00000050") + entry("050393", "00123456", "G ") +
                                           entry("030105", "09999999", "  "));
        const Files exported = files();
        const std::string csv = run(layout).csv;

        // Importing over the files that were exported must find all four prices unchanged.
        const ImportPlan again = planImport(dir(), csv, {});
        EXPECT_EQ(commitImport(dir(), again, false), ImportOutcome::nothingToStore);
        EXPECT_EQ(again.report.unchanged, 4u);

        // With just the position file laid, the import has to build both price files anew, signs
        // and order included.
        lay({{"aktdef.000", exported.at("aktdef.000")}});
        const ImportPlan plan = planImport(dir(), csv, {});
        EXPECT_EQ(commitImport(dir(), plan, false), ImportOutcome::stored) << csv;
        EXPECT_EQ(files(), exported) << csv;
    }
}

TEST_F(PriceExport, TheFileIsReplacedWhole) {
    const auto target = path("out") / "kurse.csv";
    std::filesystem::create_directory(path("out"));
    // The old content is longer than the new, so a mere overwrite would leave a tail of x. The
    // directory count shows that no second file stays behind, and the last check that a missing
    // directory is an error.
    writeBytes("out/kurse.csv", std::string(1000, 'x'));
    ASSERT_EQ(writeExportFile(target, "Datum\n"), core::FileStatus::ok);
    EXPECT_EQ(readBytes("out/kurse.csv"), "Datum\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path("out")), {}), 1);
    EXPECT_EQ(writeExportFile(path("missing") / "kurse.csv", "Datum\n"), core::FileStatus::ioError);
}

} // namespace
} // namespace exchange
