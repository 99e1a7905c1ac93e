#include "core/century.h"
#include "core/period.h"
#include "evaluation/position_statistics.h"
#include "random_price_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace evaluation {
namespace {

void expectSamePrice(const DatedPrice& a, const DatedPrice& b, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(a.seen, b.seen);
    EXPECT_EQ(a.hundredths, b.hundredths);
    EXPECT_EQ(dateText(a), dateText(b));
}

void expectSameFigures(const PositionStatistics& a, const PositionStatistics& b) {
    ASSERT_EQ(a.count, b.count);
    EXPECT_EQ(a.rises, b.rises);
    EXPECT_EQ(a.falls, b.falls);
    EXPECT_EQ(a.unchanged, b.unchanged);
    EXPECT_EQ(a.sum, b.sum);
    expectSamePrice(a.highest, b.highest, "highest");
    expectSamePrice(a.lowest, b.lowest, "lowest");
    expectSamePrice(a.first, b.first, "first");
    expectSamePrice(a.last, b.last, "last");
}

PositionStatistics oneByOne(const std::string& file, const PeriodKeys& period) {
    PositionStatistics statistics;
    for (std::size_t at = 0; at < file.size(); at += 16)
        statistics.add(file.data() + at, 1, period);
    return statistics;
}

// Runs of eight entries whose keys do not follow the calendar next to the period's edges (a day 0 after the 31st
// has a smaller key, day 35 of a month a greater one than the next month's first days), and runs nearly in date
// order: all at once as one by one.
TEST(PositionStatistics, RunsAtThePeriodsEdgesAndNearlyInOrder) {
    const core::EvaluationPeriod whole = core::kWholePeriod;
    const struct {
        const char* what;
        std::vector<const char*> days;
        core::EvaluationPeriod period;
    } cases[] = {
        {"day 0 after the 31st the period starts on",
         {"310395", "000495", "010495", "020495", "030495", "040495", "050495", "060495"},
         {{31, 3, 1995}, whole.to}},
        {"month 0 of the next year",
         {"201295", "211295", "100096", "221295", "231295", "010196", "020196", "030196"},
         {{20, 12, 1995}, whole.to}},
        {"day 35 of the month before the period's last day",
         {"240295", "250295", "350295", "260295", "270295", "280295", "010395", "020395"},
         {whole.from, {2, 3, 1995}}},
        {"month 19 of the year before",
         {"271295", "281295", "021995", "291295", "301295", "311295", "090196", "100196"},
         {whole.from, {10, 1, 1996}}},
        {"in date order but for the last two", {"01", "02", "03", "04", "05", "06", "08", "07"}, whole},
        {"in date order but for the first two", {"02", "01", "03", "04", "05", "06", "07", "08"}, whole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file;
        int price = 1000;
        for (const char* day : c.days) {
            file += std::string(day).size() == 2 ? std::string(day) + "0695" : day;
            file += "0000" + std::to_string(price += 37) + "  ";
        }
        const PeriodKeys period = periodKeys(c.period);
        PositionStatistics atOnce;
        atOnce.add(file.data(), c.days.size(), period);
        expectSameFigures(atOnce, oneByOne(file, period));
    }
}

// Whole runs of entries are read into the figures at once where they lie wholly in the period or wholly outside
// it; the figures must be those of reading the same entries one by one. Random files with days out of order,
// repeated days, equal and zero prices, damaged entries, days no calendar has and days beyond a plain entry's,
// across the turn of the century, handed on in blocks of random size, against the whole period and periods
// that cut through them.
TEST(PositionStatistics, RunsGiveTheFiguresOfSingleEntries) {
    std::mt19937 random(29);
    for (int round = 0; round < 240; ++round) {
        testing_support::RandomEntryShape shape;
        shape.entries = 1 + random() % (round % 4 == 0 ? 9000 : 2500);
        shape.firstYear = round % 3 == 0 ? 1996 : 1980 + static_cast<int>(random() % 95);
        shape.damagedPerMille = round % 6 == 1 ? 1 : 0;
        shape.unplainPerMille = round % 6 == 2 ? 1 : 0;
        shape.zeroPricePerMille = round % 6 == 3 ? 2 : 0;
        shape.oddDatePerMille = round % 6 == 4 ? 3 : 0;
        const std::string file = testing_support::randomPriceEntries(random, shape);
        PeriodKeys period = periodKeys(core::kWholePeriod);
        if (round % 2 == 1) {
            // from and to the days of two entries of the file, the 1st or the 31st of their months
            const auto keyAt = [&](std::size_t entry, bool monthEdge, int edgeDay) {
                const char* date = file.data() + 16 * entry;
                const int year = core::fullYear((date[4] - '0') * 10 + (date[5] - '0'));
                const int day = monthEdge ? edgeDay : (date[0] - '0') * 10 + (date[1] - '0');
                return core::periodKey(day, (date[2] - '0') * 10 + (date[3] - '0'), year);
            };
            const std::size_t a = random() % shape.entries;
            const std::size_t b = random() % shape.entries;
            period = {keyAt(std::min(a, b), random() % 3 == 0, 1), keyAt(std::max(a, b), random() % 3 == 0, 31)};
        }
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << shape.entries << " entries");
        PositionStatistics inBlocks;
        for (std::size_t at = 0; at < shape.entries;) {
            const std::size_t block = std::min<std::size_t>(shape.entries - at, 1 + random() % 5000);
            inBlocks.add(file.data() + 16 * at, block, period);
            at += block;
        }
        expectSameFigures(inBlocks, oneByOne(file, period));
    }
}

} // namespace
} // namespace evaluation
