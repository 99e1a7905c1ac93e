// The detail list of one position and its views, from hand-made price files.
#include "charts/chart_data.h"
#include "core/data_dir.h"
#include "evaluation/calendar_prices.h"
#include "evaluation/detail_charts.h"
#include "evaluation/detail_list.h"
#include "evaluation/detail_views.h"
#include "program_directory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace evaluation {
namespace {

using namespace std::literals;

std::string detailLineText(const DetailLine& line) {
    std::string text;
    appendDetailLineText(text, line);
    return text;
}

// A raw price entry; the sign as its two stored bytes, NUL bytes included.
std::string entry(const char* date, const char* price, std::string_view sign = "  "sv) {
    return std::string(date) + price + std::string(sign);
}

// The price text of `hundredths`, eight digits.
std::string priceText(int hundredths) {
    std::string text = std::to_string(hundredths);
    return std::string(8 - text.size(), '0') + text;
}

constexpr core::EvaluationPeriod kTurnOfTheCentury{{1, 1, 1999}, {31, 12, 2000}};

DetailList listOf(const std::string& bytes, const core::EvaluationPeriod& period = core::kWholePeriod) {
    DetailList list;
    list.add(bytes.data(), bytes.size() / 16, 1, periodKeys(period));
    return list;
}

std::vector<std::string> textsOf(const DetailList& list) {
    std::vector<std::string> texts;
    for (const DetailLine& line : list.lines)
        texts.push_back(detailLineText(line));
    return texts;
}

// A file with entries outside the period, across the turn of the century, out of date order, with and without
// signs, a zero price between two others and a change of four hundredths.
TEST(DetailList, LinesOfTheEntriesInThePeriod) {
    const std::string bytes = entry("311298", "00009000") +           // 1998: outside
                              entry("301299", "00010000", "\0\0"sv) + // no sign
                              entry("311299", "00010100", "G ") +     // rise
                              entry("030100", "00010100", "b ") +     // unchanged
                              entry("040100", "00009999", "\0\0"sv) + // fall, against the lower price
                              entry("050100", "00000000", "\0\0"sv) + // to 0
                              entry("060100", "00001005", "  ") +     // from 0
                              entry("070100", "00001009", "OS") +     // four hundredths
                              entry("010101", "00005000", "\0\0"sv) + // 2001: outside
                              entry("020100", "00001009", "s\0"sv);   // stored later for an earlier day
    const std::vector<std::string> expected{
        "2\t| 30.12.99\t| ___100.00  \t| ",
        "3\t| 31.12.99\t| ___101.00  G \t| ____1.00 +\t| ____1.00",
        "4\t| 03.01.00\t| ___101.00  b \t| ____0.00 ±\t| ____0.00",
        "5\t| 04.01.00\t| ____99.99  \t| ____1.01 -\t| ____1.01",
        "6\t| 05.01.00\t| _____0.00  \t| ___99.99 -\t| >9999.99",
        "7\t| 06.01.00\t| ____10.05    \t| ___10.05 +\t| >9999.99",
        "8\t| 07.01.00\t| ____10.09  OS\t| ____0.04 +\t| ____0.40",
        "10\t| 02.01.00\t| ____10.09  s\t| ____0.00 ±\t| ____0.00",
    };
    EXPECT_EQ(textsOf(listOf(bytes, kTurnOfTheCentury)), expected);
}

TEST(DetailList, ReadsTheFileInBlocksAndCountsPlacesAcrossThem) {
    testing_support::ProgramDirectory dir;
    std::string bytes;
    for (int i = 0; i < 5000; ++i)
        bytes += entry(i % 2 ? "010100" : "010195", "00001000");
    dir.write("ALPHAFFF.AKT", bytes);
    const core::DataDir data(dir.path());
    DetailList list;
    ASSERT_EQ(readDetailList(data, "ALPHAFFF.AKT", periodKeys(kTurnOfTheCentury), list), core::FileStatus::ok);
    ASSERT_EQ(list.lines.size(), 2500u);
    EXPECT_EQ(list.lines.front().place, 2);
    EXPECT_EQ(list.lines.back().place, 5000);
    EXPECT_FALSE(list.lines.front().hasChange);
    EXPECT_EQ(readDetailList(data, "BETAFFFF.AKT", periodKeys(core::kWholePeriod), list), core::FileStatus::notFound);
    EXPECT_TRUE(list.lines.empty());
}

// Entries with other characters than digits are read field by field, as the other price dialogs read them.
TEST(DetailList, DamagedEntriesReadFieldByField) {
    const DetailList list = listOf(entry("1 0195", "0001 000") + entry("010195", "00000100"));
    ASSERT_EQ(list.lines.size(), 2u);
    EXPECT_EQ(detailLineText(list.lines[0]), "1\t| 1 .01.95\t| _____1.00    \t| ");
    EXPECT_EQ(list.lines[1].change.direction, Direction::unchanged);
}

DetailList pricesList(const std::vector<const char*>& prices) {
    std::string bytes;
    for (const char* price : prices)
        bytes += entry("010195", price);
    return listOf(bytes);
}

struct Expected {
    std::int32_t hundredths;
    std::size_t line;
    char direction;
};

std::vector<Expected> slotsOf(const Ranking& ranking) {
    std::vector<Expected> out;
    for (std::size_t i = 0; i < ranking.count; ++i) {
        const RankedValue& slot = ranking.slots[i];
        out.push_back({slot.hundredths, slot.line, directionCharacter(slot.direction)});
    }
    return out;
}

bool operator==(const Expected& a, const Expected& b) {
    return a.hundredths == b.hundredths && a.line == b.line && a.direction == b.direction;
}

void PrintTo(const Expected& e, std::ostream* out) {
    *out << e.hundredths << "@" << e.line << e.direction;
}

// 5, 7, 7, 0, 3, 9: equal values keep the list order, prices of 0 count nowhere, each change counts once.
TEST(DetailViews, RankingsWithTiesAndZeroPrices) {
    const DetailList list = pricesList({"00000500", "00000700", "00000700", "00000000", "00000300", "00000900"});
    constexpr char kNone = '\xB1';
    const struct {
        RankingKind kind;
        std::vector<Expected> slots;
    } cases[] = {
        {RankingKind::highest, {{900, 5, kNone}, {700, 1, kNone}, {700, 2, kNone}, {500, 0, kNone}, {300, 4, kNone}}},
        {RankingKind::lowest, {{300, 4, kNone}, {500, 0, kNone}, {700, 1, kNone}, {700, 2, kNone}, {900, 5, kNone}}},
        {RankingKind::gains, {{600, 5, '+'}, {300, 4, '+'}, {200, 1, '+'}}},
        {RankingKind::losses, {{700, 3, '-'}}},
        {RankingKind::gainsAndLosses, {{700, 3, '-'}, {600, 5, '+'}, {300, 4, '+'}, {200, 1, '+'}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(slotsOf(rankLines(list, c.kind)), c.slots);
    }
    EXPECT_EQ(rankingLines(list, RankingKind::losses), std::vector<std::string>{"____7.00\t| 01.01.95"});
}

// The seventeenth value pushes the smallest out; an equal value behind the sixteenth does not get in.
TEST(DetailViews, RankingsKeepSixteen) {
    std::string bytes;
    for (int i = 1; i <= 20; ++i)
        bytes += entry("010195", priceText(i * 100).c_str());
    bytes += entry("010195", priceText(500).c_str()); // equal to the sixteenth highest
    const DetailList list = listOf(bytes);
    const Ranking highest = rankLines(list, RankingKind::highest);
    ASSERT_EQ(highest.count, kRankedSlots);
    EXPECT_EQ(highest.slots.front().line, 19u);
    EXPECT_EQ(highest.slots.back().line, 4u);
    const Ranking lowest = rankLines(list, RankingKind::lowest);
    ASSERT_EQ(lowest.count, kRankedSlots);
    EXPECT_EQ(lowest.slots[4].line, 4u);
    EXPECT_EQ(lowest.slots[5].line, 20u); // the later equal price behind the earlier one
    EXPECT_EQ(lowest.slots.back().line, 14u);
}

TEST(DetailViews, SignCounts) {
    std::string bytes;
    for (const std::string_view sign : {"\0\0"sv, "  "sv, "b "sv, "G "sv, "G "sv, "bG"sv, "PS"sv, "OS"sv, "IK"sv,
                                        "iK"sv, "A "sv, "s\0"sv, "xx"sv, "Gz"sv})
        bytes += entry("010195", "00001000", sign);
    //                                   b  e  G  B  T  D  Z  z  A  V  r  s PS OS IK
    const std::array<std::int32_t, kSignSlots> expected{4, 0, 4, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1};
    EXPECT_EQ(countSigns(listOf(bytes)), expected);
}

// The overall overview counts each line by its change alone; a sign that holds a '+' or '-' counts nothing.
TEST(DetailViews, ChangeCounts) {
    const DetailList one = listOf(entry("010195", "00001000", "+-"));
    const ChangeCounts none = countChanges(one);
    EXPECT_EQ(none.rises + none.falls + none.unchanged, 0);
    const DetailList list =
        listOf(entry("010195", "00001000", "+-") + entry("020195", "00001100", "-\0"sv) + entry("030195", "00001100") +
               entry("040195", "00000900", "+ ") + entry("050195", "00000900"));
    const ChangeCounts counts = countChanges(list);
    EXPECT_EQ(counts.rises, 1);
    EXPECT_EQ(counts.falls, 1);
    EXPECT_EQ(counts.unchanged, 2);
}

// Every entry of the month or year counts, whatever the period; entries that name no calendar day are left out
// instead of landing in another day's slot or outside the table.
TEST(CalendarPrices, MonthAndYearByDay) {
    testing_support::ProgramDirectory dir;
    dir.write("ALPHAFFF.AKT", entry("150295", "00001000") + entry("290295", "00002900") + entry("310295", "00003100") +
                                  entry("000295", "00000100") + entry("321295", "00003200") +
                                  entry("151395", "00001300") + entry("150296", "00009600") +
                                  entry("311295", "00003112") + entry("010395", "00000301") +
                                  entry("150295", "00001500")); // the later entry of the day wins
    const core::DataDir data(dir.path());
    CalendarPrices month;
    ASSERT_EQ(readCalendarPrices(data, "ALPHAFFF.AKT", CalendarSpan::month, {'1', '0', '0', '2', '9', '5'}, month),
              core::FileStatus::ok);
    std::vector<std::pair<std::size_t, std::int32_t>> priced;
    for (std::size_t slot = 0; slot < kCalendarSlots; ++slot)
        if (month.priced[slot])
            priced.push_back({slot, month.hundredths[slot]});
    EXPECT_EQ(priced, (std::vector<std::pair<std::size_t, std::int32_t>>{{15, 1500}, {29, 2900}}));

    CalendarPrices year;
    ASSERT_EQ(readCalendarPrices(data, "ALPHAFFF.AKT", CalendarSpan::year, {'1', '0', '0', '2', '9', '5'}, year),
              core::FileStatus::ok);
    priced.clear();
    for (std::size_t slot = 0; slot < kCalendarSlots; ++slot)
        if (year.priced[slot])
            priced.push_back({slot, year.hundredths[slot]});
    EXPECT_EQ(priced,
              (std::vector<std::pair<std::size_t, std::int32_t>>{{46, 1500}, {60, 2900}, {61, 301}, {366, 3112}}));

    charts::ChartData data2;
    data2.values[100] = 5;
    data2.dayTexts[3] = "03.01.95";
    fillCalendarChart(year, data2);
    EXPECT_EQ(data2.values[100], 0);
    EXPECT_TRUE(data2.dayTexts[3].empty());
    EXPECT_FLOAT_EQ(data2.values[366], 31.12f);
    EXPECT_EQ(data2.dayTexts[366], "31.12.95");

    EXPECT_EQ(readCalendarPrices(data, "BETAFFFF.AKT", CalendarSpan::year, {'1', '0', '0', '2', '9', '5'}, year),
              core::FileStatus::notFound);
    EXPECT_FALSE(year.priced[366]);
}

// The chart data of a view: its values with their dates and directions; what an earlier chart left is gone.
TEST(DetailCharts, ValuesDatesAndDirections) {
    const DetailList list = listOf(entry("020195", "00001000") + entry("030195", "00001250") +
                                   entry("040195", "00000900") + entry("050195", "00000900", "G "));
    charts::ChartData data;
    data.values[10] = 1;
    data.directions[10] = '-';
    data.dayTexts[10] = "09.01.95";
    fillRankingChart(list, RankingKind::gainsAndLosses, data);
    EXPECT_FLOAT_EQ(data.values[0], 3.5f);
    EXPECT_EQ(data.directions[0], '-');
    EXPECT_EQ(data.dayTexts[0], "04.01.95");
    EXPECT_FLOAT_EQ(data.values[1], 2.5f);
    EXPECT_EQ(data.directions[1], '+');
    EXPECT_EQ(data.values[2], 0);
    EXPECT_EQ(data.values[10], 0);
    EXPECT_EQ(data.directions[10], 0);
    EXPECT_TRUE(data.dayTexts[10].empty());

    fillVisibleChart(list, 2, data);
    EXPECT_FLOAT_EQ(data.values[0], 9.0f);
    EXPECT_EQ(data.dayTexts[1], "05.01.95");
    EXPECT_EQ(data.values[2], 0);
    EXPECT_TRUE(data.dayTexts[2].empty());

    fillSignChart(list, data);
    EXPECT_EQ(data.values[0], 3);
    EXPECT_EQ(data.values[2], 1);
}

} // namespace
} // namespace evaluation
