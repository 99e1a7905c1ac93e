/*
 * Checks the quick info lines and the table behind the dialog modes. Each lines test fills a
 * ProgramDirectory with a position file and price files, then calls linesOf, which runs
 * quickInfoLines and hands back its lines for comparison with literal text. The position file
 * decides which positions are listed and in what order, and the price file supplies the figures.
 * The last test needs no files and looks the modes up directly.
 */
#include "evaluation/quick_info.h"
#include "price_files.h"

#include <gtest/gtest.h>

namespace evaluation {
namespace {

using test::entry;
using test::writePositions;
using testing_support::ProgramDirectory;

constexpr core::EvaluationPeriod kWhole = core::kWholePeriod;

// Drops everything but the lines from the result. The defaults, whole period and filter "ALL",
// leave nothing out, so a test names only the restriction it is about.
std::vector<std::string> linesOf(const ProgramDirectory& dir, QuickInfoKind kind,
                                 const core::EvaluationPeriod& period = kWhole, std::string filter = "ALL") {
    return quickInfoLines(core::DataDir(dir.path()), {period, std::move(filter), kind}).lines;
}

// One position's price file against the line each kind makes of it.
TEST(QuickInfoLines, FiguresOfOnePriceFile) {
    using K = QuickInfoKind;
    // Prices 10.00, 12.00, 12.00, 11.00 give one rise, one unchanged and one fall. The mean is
    // 45.00 / 4 = 11.25, and last against first is +1.00, or 10 % of 10.00.
    const std::string chain = entry("010395", "00001000") + entry("020395", "00001200") + entry("030395", "00001200") +
                              entry("040395", "00001100");
    // not in date order, across the turn of the century
    const std::string unsorted =
        entry("150526", "00020000") + entry("311299", "00010000") + entry("010100", "00015000");
    // A single entry from 1979, before the period below, so that a file with content still has no
    // counted entry.
    const std::string outside = entry("010379", "00001000");
    // Runs on to 31 March despite its name. A start on the 1st and an end on the 31st are what the
    // edge case needs: 31.01. and 01.04. still count, 30.01. and 02.04. do not, which leaves two
    // of four entries.
    const core::EvaluationPeriod february{{1, 2, 1995}, {31, 3, 1995}};
    // Expected lines are name, date or date span, and value, parted by a tab and a bar. Prices are
    // filled with underscores to eight characters. The unsorted file reads 200.00, 100.00, 150.00,
    // so file order has one rise (100.00 to 150.00), while date order runs from 100.00 in 1999 to
    // 200.00 in 2026 and gives +100.00.
    const struct {
        const char* what;
        std::string prices;
        K kind;
        std::string line;
        // Rows without a period take the whole one; only the edge case and the rows without a
        // counted entry name another.
        core::EvaluationPeriod period = kWhole;
    } cases[] = {
        {"count", chain, K::entries, "ALPHA\t| 01.03.95 - 04.03.95\t| 4"},
        {"the first price is compared with nothing", chain, K::rises, "ALPHA\t| 01.03.95 - 04.03.95\t| 1"},
        {"falls", chain, K::falls, "ALPHA\t| 01.03.95 - 04.03.95\t| 1"},
        {"unchanged", chain, K::unchanged, "ALPHA\t| 01.03.95 - 04.03.95\t| 1"},
        {"equal highs keep the first date", chain, K::highest, "ALPHA\t| 02.03.95\t| ___12.00"},
        {"lowest", chain, K::lowest, "ALPHA\t| 01.03.95\t| ___10.00"},
        {"mean", chain, K::mean, "ALPHA\t| 01.03.95 - 04.03.95\t| ___11.25"},
        {"last", chain, K::last, "ALPHA\t| 04.03.95\t| ___11.00"},
        {"difference", chain, K::difference, "ALPHA\t| 01.03.95 - 04.03.95\t| ____1.00 +"},
        {"percent", chain, K::percent, "ALPHA\t| 01.03.95 - 04.03.95\t| ___10.00 +"},
        {"a zero price neither counts nor breaks the chain",
         entry("010395", "00001000") + entry("020395", "00000000") + entry("030395", "00000800"), K::falls,
         "ALPHA\t| 01.03.95 - 03.03.95\t| 1"},
        {"a zero price is not the lowest; equal lows keep the first date",
         entry("010395", "00001000") + entry("020395", "00000000") + entry("030395", "00000800") +
             entry("040395", "00000800"),
         K::lowest, "ALPHA\t| 03.03.95\t| ____8.00"},
        {"rises and falls follow the file order", unsorted, K::rises, "ALPHA\t| 31.12.99 - 15.05.26\t| 1"},
        {"first and last follow the dates, full years", unsorted, K::difference,
         "ALPHA\t| 31.12.99 - 15.05.26\t| __100.00 +"},
        {"last by date", unsorted, K::last, "ALPHA\t| 15.05.26\t| __200.00"},
        {"a fall's percentage is against the lower price", entry("010195", "00020000") + entry("020195", "00010000"),
         K::percent, "ALPHA\t| 01.01.95 - 02.01.95\t| __100.00 -"},
        {"a fall's difference", entry("010195", "00020000") + entry("020195", "00010000"), K::difference,
         "ALPHA\t| 01.01.95 - 02.01.95\t| __100.00 -"},
        {"a rise of 50 %", entry("010195", "00010000") + entry("020195", "00015000"), K::percent,
         "ALPHA\t| 01.01.95 - 02.01.95\t| ___50.00 +"},
        {"percentages beyond 9999.99", entry("010195", "00000001") + entry("020195", "00020000"), K::percent,
         "ALPHA\t| 01.01.95 - 02.01.95\t| > 9999.99"},
        {"the largest price", entry("010195", "09999999") + entry("020195", "01234567"), K::highest,
         "ALPHA\t| 01.01.95\t| 99999.99"},
        {"all digits of a price count", entry("010195", "09999999") + entry("020195", "01234567"), K::last,
         "ALPHA\t| 02.01.95\t| 12345.67"},
        {"the 31st before a period starting on the 1st counts, so does the 1st after one ending on the 31st",
         entry("300195", "00001000") + entry("310195", "00001000") + entry("010495", "00001000") +
             entry("020495", "00001000"),
         K::entries, "ALPHA\t| 31.01.95 - 01.04.95\t| 2", february},
        {"no counted entry: highest", outside, K::highest, "ALPHA\t| 00000000\t| ____0.00", february},
        {"no counted entry: mean", outside, K::mean, "ALPHA\t| 00000000 - 00000000\t| ____0.00", february},
        {"no counted entry: count", outside, K::entries, "ALPHA\t| 00000000 - 00000000\t| 0", february},
        {"no counted entry: percent", outside, K::percent, "ALPHA\t| 00000000 - 00000000\t| ____0.00 ±", february},
        {"an empty price file", "", K::difference, "ALPHA\t| 00000000 - 00000000\t| ____0.00 ±"},
        {"fields that are no plain digits are read as numbers",
         entry(" 50395", "00001000") + entry("060395", "00001x00"), K::lowest, "ALPHA\t| 06.03.95\t| ____1.00"},
        {"a blank in the day", entry(" 50395", "00001000") + entry("060395", "00001x00"), K::entries,
         "ALPHA\t|  5.03.95 - 06.03.95\t| 2"},
    };
    // Each row gets its own directory, so no price file of an earlier row can be picked up.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramDirectory dir;
        writePositions(dir, {{"ALPHA", "AKT Aktie"}});
        // The file name is the position's name filled with F to eight characters, and the
        // extension is the first three letters of its type text. Both must match what
        // writePositions stored, or no line appears.
        dir.write("ALPHAFFF.AKT", c.prices);
        // Comparing the whole vector also proves that there is exactly one line.
        EXPECT_EQ(linesOf(dir, c.kind, c.period), std::vector<std::string>{c.line});
    }
}

// The entry after the first 32000 is the only one with a higher price and a later date. Reading
// that stopped at 32000 would show 1.00 as the high, end the span on 01.03.95 and count one too
// few.
TEST(QuickInfoLines, EntriesBeyondTheLoopLimitAreSeen) {
    ProgramDirectory dir;
    writePositions(dir, {{"ALPHA", "AKT Aktie"}});
    std::string prices;
    for (int i = 0; i < 32000; ++i)
        prices += entry("010395", "00000100");
    dir.write("ALPHAFFF.AKT", prices + entry("020395", "00050000"));
    EXPECT_EQ(linesOf(dir, QuickInfoKind::highest), std::vector<std::string>{"ALPHA\t| 02.03.95\t| __500.00"});
    EXPECT_EQ(linesOf(dir, QuickInfoKind::entries), std::vector<std::string>{"ALPHA\t| 01.03.95 - 02.03.95\t| 32001"});
}

// The positions are stored out of alphabetical order to show that lines keep the order of the
// position file. DELTA has no price file and therefore gets no line, even under "ALL".
TEST(QuickInfoLines, OneLinePerPositionWithAPriceFileThatPassesTheFilter) {
    ProgramDirectory dir;
    writePositions(
        dir, {{"GAMMA", "AKT Aktie"}, {"BETA", "AKI Aktienindex"}, {"ALPHA", "AKT Aktie"}, {"DELTA", "AKT Aktie"}});
    dir.write("GAMMAFFF.AKT", entry("010395", "00001000"));
    dir.write("betaffff.aki", entry("010395", "00002000")); // found regardless of case
    dir.write("ALPHAFFF.AKT", entry("010395", "00003000"));
    const struct {
        std::string filter;
        std::vector<std::string> lines;
    } cases[] = {
        {"ALL", {"GAMMA\t| 01.03.95\t| ___10.00", "BETA\t| 01.03.95\t| ___20.00", "ALPHA\t| 01.03.95\t| ___30.00"}},
        {"AKT", {"GAMMA\t| 01.03.95\t| ___10.00", "ALPHA\t| 01.03.95\t| ___30.00"}},
        {"AKI", {"BETA\t| 01.03.95\t| ___20.00"}},
        {"FON", {}},
    };
    // A filter that fits no position, such as "FON", gives an empty list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(linesOf(dir, QuickInfoKind::highest, kWhole, c.filter), c.lines);
    }
}

// A price file alone yields nothing, because the listing starts from the positions and not from
// the files found.
TEST(QuickInfoLines, NoPositionFileNoLines) {
    ProgramDirectory dir;
    dir.write("ALPHAFFF.AKT", entry("010395", "00003000"));
    EXPECT_TRUE(linesOf(dir, QuickInfoKind::highest).empty());
}

// Chart numbers do not run parallel to the modes (317 has 423, 315 has 426), so each pair is
// spelled out. The titles end in two blanks, which belong to the text.
TEST(QuickInfoKinds, TitleAndChartOfEachDialogMode) {
    const struct {
        int mode;
        std::string title;
        int chart;
    } cases[] = {
        {311, "Höchststände  ", 420},          {312, "Tiefststände  ", 421},
        {313, "Mittlere Werte  ", 422},        {314, "Letzte Werte  ", 428},
        {317, "Anzahl Einträge  ", 423},       {315, "Anzahl Zugänge  ", 426},
        {316, "Anzahl Abgänge  ", 427},        {329, "Anzahl Gleicher Kurs  ", 429},
        {318, "Kursdifferenz absolut  ", 424}, {319, "Kursdifferenz prozentual  ", 425},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const QuickInfoKindInfo* info = quickInfoKind(c.mode);
        // This has to end the test on failure, since info is dereferenced below.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(kindTitleText(c.mode), c.title);
        EXPECT_EQ(info->chartDisplay, c.chart);
    }
    // Unknown modes are answered, not rejected: the title is empty and the lookup gives a null
    // pointer. 320 lies in the gap between 319 and 329, so a plain range check over the modes
    // would wrongly accept it.
    EXPECT_EQ(kindTitleText(302), "");
    EXPECT_EQ(quickInfoKind(320), nullptr);
}

} // namespace
} // namespace evaluation
