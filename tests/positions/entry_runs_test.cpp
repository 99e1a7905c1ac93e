#include "positions/entry_runs.h"
#include "random_price_entries.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace positions {
namespace {

// A path the processor lacks is reported as skipped, not passed.
#define SKIP_UNLESS_AVAILABLE(path)                                                                                   \
    if (!runPathAvailable(path))                                                                                      \
    GTEST_SKIP() << "this processor cannot run the path"

// The AVX2 way of reading a run must give the portable way's figures and find the same entries of its extremes:
// random runs of every length, now and then with damaged characters, days or months beyond a plain entry's, days and
// months no calendar has, zero prices, repeated days and days out of order, across the turn of the century.
TEST(EntryRuns, TheAvx2PathAgreesWithThePortableOne) {
    SKIP_UNLESS_AVAILABLE(RunPath::avx2);
    std::mt19937 random(17);
    int plainRuns = 0;
    for (int round = 0; round < 600; ++round) {
        testing_support::RandomEntryShape shape;
        shape.entries = kRunStep * (1 + random() % (kMaxRun / kRunStep));
        shape.firstYear = round % 2 == 0 ? 1999 : 2030;
        shape.damagedPerMille = round % 5 == 1 ? 2 : 0;
        shape.unplainPerMille = round % 5 == 2 ? 2 : 0;
        shape.zeroPricePerMille = round % 5 == 3 ? 5 : 0;
        shape.oddDatePerMille = round % 5 == 4 ? 5 : 0;
        const std::string entries = testing_support::randomPriceEntries(random, shape);
        EntryRun portable;
        readEntryRun(RunPath::portable, entries.data(), shape.entries, portable);
        plainRuns += portable.plain;
        {
            SCOPED_TRACE(testing::Message() << "round " << round);
            EntryRun wide;
            readEntryRun(RunPath::avx2, entries.data(), shape.entries, wide);
            ASSERT_EQ(wide.plain, portable.plain);
            if (!portable.plain)
                continue;
            EXPECT_EQ(wide.lowestPrice, portable.lowestPrice);
            EXPECT_EQ(wide.highestPrice, portable.highestPrice);
            EXPECT_EQ(wide.sum, portable.sum);
            EXPECT_EQ(wide.rises, portable.rises);
            EXPECT_EQ(wide.falls, portable.falls);
            EXPECT_EQ(wide.earliest, portable.earliest);
            EXPECT_EQ(wide.latest, portable.latest);
            EXPECT_EQ(wide.laterDates, portable.laterDates);
            for (const RunExtreme extreme :
                 {RunExtreme::lowestPrice, RunExtreme::highestPrice, RunExtreme::earliest, RunExtreme::latest}) {
                EXPECT_EQ(firstEntryWith(wide, extreme, entries.data(), shape.entries) - entries.data(),
                          firstEntryWith(portable, extreme, entries.data(), shape.entries) - entries.data());
                EXPECT_EQ(lastEntryWith(wide, extreme, entries.data(), shape.entries) - entries.data(),
                          lastEntryWith(portable, extreme, entries.data(), shape.entries) - entries.data());
            }
        }
    }
    // the rounds without damage must have given plain runs to compare
    EXPECT_GT(plainRuns, 200);
}

// A run whose figures are known: prices 3.00, 1.00, 2.00, 2.00, 5.00, 1.00, 5.00, 4.00 on days out of order,
// one of them twice; the extremes' first and last entries, on each path.
class KnownRun : public testing::TestWithParam<RunPath> {};

TEST_P(KnownRun, Figures) {
    const RunPath path = GetParam();
    SKIP_UNLESS_AVAILABLE(path);
    const char* const days[] = {"100295", "050295", "110295", "050295", "310195", "120295", "150295", "140295"};
    const char* const prices[] = {"00000300", "00000100", "00000200", "00000200",
                                  "00000500", "00000100", "00000500", "00000400"};
    std::string entries;
    for (int i = 0; i < 8; ++i)
        entries += std::string(days[i]) + prices[i] + "  ";
    {
        EntryRun run;
        readEntryRun(path, entries.data(), 8, run);
        ASSERT_TRUE(run.plain);
        EXPECT_EQ(hundredthsOfPriceKey(run.lowestPrice), 100);
        EXPECT_EQ(hundredthsOfPriceKey(run.highestPrice), 500);
        EXPECT_EQ(run.sum, 2300);
        EXPECT_EQ(run.rises, 3);
        EXPECT_EQ(run.falls, 3);
        EXPECT_EQ(run.earliest, dateKey(95, 1, 31));
        EXPECT_EQ(run.latest, dateKey(95, 2, 15));
        EXPECT_EQ(run.laterDates, 3);
        const auto first = [&](RunExtreme extreme) {
            return (firstEntryWith(run, extreme, entries.data(), 8) - entries.data()) / 16;
        };
        const auto last = [&](RunExtreme extreme) {
            return (lastEntryWith(run, extreme, entries.data(), 8) - entries.data()) / 16;
        };
        EXPECT_EQ(first(RunExtreme::lowestPrice), 1);
        EXPECT_EQ(last(RunExtreme::lowestPrice), 5);
        EXPECT_EQ(first(RunExtreme::highestPrice), 4);
        EXPECT_EQ(last(RunExtreme::highestPrice), 6);
        EXPECT_EQ(first(RunExtreme::earliest), 4);
        EXPECT_EQ(last(RunExtreme::earliest), 4);
        EXPECT_EQ(first(RunExtreme::latest), 6);
        EXPECT_EQ(last(RunExtreme::latest), 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, KnownRun, testing::Values(RunPath::portable, RunPath::avx2),
                         [](const testing::TestParamInfo<RunPath>& run) {
                             return run.param == RunPath::avx2 ? "avx2" : "portable";
                         });

} // namespace
} // namespace positions
