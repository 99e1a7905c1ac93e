/*
 * Checks three makers of display text: the header naming the selected type, the chart data parsed
 * back out of quick info lines, and the inventory figures. The chart tests build lines in the
 * quick info format and pass them to prepareQuickInfoChart with a top line and a kind. The
 * inventory tests fill the counts by hand and compare the finished strings, including the memory
 * estimate. No files are involved.
 */
#include "evaluation/header_texts.h"
#include "evaluation/inventory_texts.h"
#include "evaluation/quick_info_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace evaluation {
namespace {

TEST(HeaderTexts, SelectedType) {
    EXPECT_EQ(selectedTypeText("AKT"), "Ausgewählter Typ: Aktie");
    EXPECT_EQ(selectedTypeText("MUA"), "Ausgewählter Typ: (Münzen Ankauf)");
    EXPECT_EQ(selectedTypeText("ALL"), "Ausgewählter Typ: Alle Typen");
}

// Line i carries the value 10 + i and a half, so label and value both tell which line a chart row
// came from. The three underscores give the usual eight characters as long as 10 + i has two
// digits.
std::vector<std::string> numberedLines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("POS " + std::to_string(i) + "\t| 01.03.95\t| ___" + std::to_string(10 + i) + ".50");
    return lines;
}

TEST(QuickInfoChart, SixteenLinesFromTheTopVisibleOne) {
    const QuickInfoChart chart = prepareQuickInfoChart(numberedLines(40), 20, QuickInfoKind::highest);
    for (std::size_t i = 0; i < kChartLines; ++i) {
        EXPECT_EQ(chart.labels[i], "POS " + std::to_string(20 + i));
        EXPECT_FLOAT_EQ(chart.values[i], static_cast<float>(30 + i) + 0.5f);
        EXPECT_EQ(chart.directions[i], 0);
    }
}

TEST(QuickInfoChart, ShortListsLeaveTheRestEmpty) {
    const struct {
        int lines;
        std::size_t top;
        std::size_t filled;
    } cases[] = {{5, 0, 5}, {40, 30, 10}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const QuickInfoChart chart = prepareQuickInfoChart(numberedLines(c.lines), c.top, QuickInfoKind::lowest);
        for (std::size_t i = 0; i < kChartLines; ++i) {
            // Values here start at 10.50, so a value of 0 can only mean an unfilled row.
            EXPECT_EQ(chart.labels[i].empty(), i >= c.filled) << i;
            EXPECT_EQ(chart.values[i] == 0, i >= c.filled) << i;
        }
    }
}

TEST(QuickInfoChart, ValuesAndDirectionsOfEachKindOfLine) {
    // The direction is a single char, and '\xB1' is the plus-minus sign in Windows-1252. ">
    // 9999.99" is no number and is charted as 0 without a direction.
    const struct {
        std::string value;
        QuickInfoKind kind;
        float number;
        char direction;
    } cases[] = {
        {"__123.45 -", QuickInfoKind::difference, 123.45f, '-'}, {"___50.00 +", QuickInfoKind::percent, 50.0f, '+'},
        {"____0.00 ±", QuickInfoKind::difference, 0.0f, '\xB1'}, {"> 9999.99", QuickInfoKind::percent, 0.0f, 0},
        {"12345.67", QuickInfoKind::last, 12345.67f, 0},         {"1234", QuickInfoKind::entries, 1234.0f, 0},
        {"__123.45 -", QuickInfoKind::mean, 123.45f, 0}, // only the difference kinds take directions
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::vector<std::string> lines{"ALPHA\t| 01.03.95 - 04.03.95\t| " + c.value};
        const QuickInfoChart chart = prepareQuickInfoChart(lines, 0, c.kind);
        EXPECT_FLOAT_EQ(chart.values[0], c.number);
        EXPECT_EQ(chart.directions[0], c.direction);
        EXPECT_EQ(chart.labels[0], "ALPHA");
    }
}

TEST(InventoryTexts, NoDataAtAll) {
    const InventoryTexts texts = inventoryTexts({});
    for (const std::string* count : {&texts.positions, &texts.priceEntries, &texts.depots, &texts.depotEntries,
                                     &texts.addresses, &texts.bankConnections})
        EXPECT_EQ(*count, "0");
    EXPECT_EQ(texts.earliest, "");
    EXPECT_EQ(texts.latest, "");
    // With no positions or depots the average is 0.00 instead of a division by zero. The memory
    // text keeps its fixed share of 1050 bytes.
    EXPECT_EQ(texts.entriesPerPosition, "0.00");
    EXPECT_EQ(texts.entriesPerDepot, "0.00");
    EXPECT_EQ(texts.memory, "1050 Byte");
}

TEST(InventoryTexts, CountsDatesAveragesAndMemory) {
    core::InventoryCounts counts;
    counts.prices.positions = 3;
    counts.prices.priceEntries = 10;
    counts.prices.earliest = core::CalendarDay{4, 1, 1993};
    counts.prices.latest = core::CalendarDay{17, 12, 2026};
    counts.depots = 2;
    counts.depotEntries = 7;
    counts.addresses = 4;
    counts.bankConnections = 3;
    // The averages have two decimals: 10 / 3 becomes 3.33 and 7 / 2 becomes 3.50.
    const InventoryTexts texts = inventoryTexts(counts);
    EXPECT_EQ(texts.positions, "3");
    EXPECT_EQ(texts.priceEntries, "10");
    EXPECT_EQ(texts.entriesPerPosition, "3.33");
    EXPECT_EQ(texts.earliest, "04.01.1993");
    EXPECT_EQ(texts.latest, "17.12.2026");
    EXPECT_EQ(texts.entriesPerDepot, "3.50");
    EXPECT_EQ(texts.bankConnections, "3");
    // 3 x 190 + 10 x 16 + 2 x 226 + 7 x 298 + 4 x 475 + 1050; bank connections take nothing
    EXPECT_EQ(texts.memory, "6218 Byte");
}

// 500 depots of 32000 entries each take more bytes than 32 bits can count.
TEST(InventoryTexts, MemoryOfTheLargestInventory) {
    core::InventoryCounts counts;
    counts.depots = 500;
    counts.depotEntries = 500 * 32000;
    // The entries alone take 4,768,000,000 bytes, above the 4,294,967,295 of an unsigned 32-bit
    // number. The LL suffixes keep the expected value itself from overflowing.
    EXPECT_EQ(memoryEstimate(counts), 500LL * 226 + 16'000'000LL * 298 + 1050);
}

} // namespace
} // namespace evaluation
