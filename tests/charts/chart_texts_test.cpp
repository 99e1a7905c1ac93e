// Titles and table texts of the charts.

#include "charts/chart_texts.h"
#include "charts/table_texts.h"

#include <gtest/gtest.h>

namespace charts {
namespace {

// Checks the words around the charts: the two title lines, the sign codes and cut names, the rows
// of the value tables and the cells of the year table. Each test fills a ChartData by hand, picks
// a chart by its display number through chartTraits and compares the texts built from both, so no
// window or file is involved. Table cells are pairs of a column and a text, and the expected
// columns are part of what is checked. This period is handed to every title call, though some
// titles take their date from the data instead.
const core::EvaluationPeriod kPeriod{{1, 1, 1995}, {31, 12, 2005}};

TEST(ChartTitles, NameTheChartAndItsPeriod) {
    ChartData data;
    data.positionName = "Alpha AG";
    data.dayTexts[0] = "06.03.95";
    struct Case {
        int display;
        const char* first;
        const char* second;
    };
    // The second line has three sources here: a fixed text for 400 and 402 (a single blank, not an
    // empty string, for 402), the period for 411, 414, 416, 425 and 429, and the text of day slot
    // 0 for 415.
    const Case cases[] = {
        {400, "Börsenkurs", "Aktueller Tag"},
        {402, "Differenz in Prozent", " "},
        {411, "Alpha AG", "Zeitraum:  01.01.1995 -  31.12.2005 - Tiefstwerte"},
        {414, "Alpha AG", "Zeitraum:  01.01.1995 -  31.12.2005 - Höchste G.u.V."},
        {415, "Alpha AG", "Aktuelle Anzeige: 06.03.95"},
        {416, "Alpha AG", "Zeitraum:  01.01.1995 -  31.12.2005 - Zeichenstatistik"},
        {425, "Kursdifferenz prozentual", "Zeitraum:  01.01.1995 -  31.12.2005"},
        {429, "Anzahl ohne Änderung", "Zeitraum:  01.01.1995 -  31.12.2005"},
    };
    for (const Case& c : cases) {
        const ChartTitle title = chartTitle(*chartTraits(c.display), data, kPeriod);
        EXPECT_EQ(title.first, c.first) << c.display;
        EXPECT_EQ(title.second, c.second) << c.display;
    }
}

// Slot 31 is the one filled here, so the search for a date must run through to the month's last
// slot and not stop at the first slots, which are empty.
TEST(ChartTitles, MonthAndYearComeFromTheFirstPricedDay) {
    ChartData month;
    month.dayTexts[31] = "31.01.05"; // priced only on the 31st
    EXPECT_EQ(chartTitle(*chartTraits(417), month, kPeriod).second, "Angezeigter Monat: 01/05");

    struct Case {
        const char* dayText;
        const char* title;
    };
    // The day texts carry two-digit years, and the title must choose the century: 95 becomes 1995
    // and 07 becomes 2007.
    for (const Case& c : {Case{"28.02.95", "Angezeigtes Jahr: 1995"}, Case{"31.12.07", "Angezeigtes Jahr: 2007"}}) {
        ChartData year;
        year.dayTexts[366] = c.dayText; // 31 December, the last slot
        EXPECT_EQ(chartTitle(*chartTraits(418), year, kPeriod).second, c.title);
    }
}

// Codes exist up to 14, and 15 gives an empty text. The cut counts characters with the blank
// included, and ü counts as one: "Müller B" is eight. A name shorter than the limit comes back
// whole.
TEST(ChartTexts, SignCodesAndCutNames) {
    EXPECT_EQ(signCode(0), "b");
    EXPECT_EQ(signCode(11), "s");
    EXPECT_EQ(signCode(14), "IK");
    EXPECT_EQ(signCode(15), "");
    EXPECT_EQ(firstCharacters("Müller Bräu AG", 8), "Müller B");
    EXPECT_EQ(firstCharacters("Kurz", 13), "Kurz");
}

std::vector<TableCell> cellsOf(const ValueTableText& table, int line) {
    for (const TableRow& row : table.rows)
        if (row.line == line)
            return row.cells;
    return {};
}

TEST(ValueTableTexts, QuickInfoRowsBeyondTheListShowZero) {
    ChartData data;
    for (int i = 0; i < 5; ++i) {
        data.labels[static_cast<std::size_t>(i)] = "Position mit langem Namen " + std::to_string(i);
        data.values[static_cast<std::size_t>(i)] = 10.5F * static_cast<float>(i + 1);
    }
    const ValueTableText table = valueTableText(*chartTraits(420), data);
    ASSERT_EQ(table.rows.size(), 16u);
    EXPECT_EQ(table.headings, (std::vector<TableCell>{{3, "Nr."}, {8, "Position"}, {26, "Ergebnis"}, {36, " "}}));
    EXPECT_EQ(cellsOf(table, 0), (std::vector<TableCell>{{3, "1"}, {8, "Position mit "}, {26, "___10.50"}, {26, ""}}));
    EXPECT_EQ(cellsOf(table, 5), (std::vector<TableCell>{{3, "6"}, {8, ""}, {26, "____0.00"}, {26, ""}}));
    EXPECT_EQ(cellsOf(table, 15)[0].text, "16");
}

TEST(ValueTableTexts, DifferenceRowsEndInTheirDirection) {
    ChartData data;
    // Each row holds today's price, the day before's, the direction, the difference and the
    // percentage: 100 after 80 is a rise of 20, or 25 percent of 80. The last row has no price for
    // today.
    data.overviewRows = {{100, 80, '+', 20, 25}, {80, 100, '-', 20, 25}, {50, 50, 0, 0, 0}, {0, 40, 0, 0, 0}};
    data.labels = {"Steigt", "Fällt", "Bleibt", "Fehlt"};
    const ValueTableText table = valueTableText(*chartTraits(401), data);
    EXPECT_EQ(cellsOf(table, 0), (std::vector<TableCell>{{3, "1"}, {8, "Steigt"}, {26, "___20.00"}, {36, "+"}}));
    EXPECT_EQ(cellsOf(table, 1), (std::vector<TableCell>{{3, "2"}, {8, "Fällt"}, {26, "___20.00"}, {36, " -"}}));
    EXPECT_EQ(cellsOf(table, 2), (std::vector<TableCell>{{3, "3"}, {8, "Bleibt"}, {26, "____0.00"}, {36, "±"}}));
    // Without today's price no value is shown.
    EXPECT_EQ(cellsOf(table, 3), (std::vector<TableCell>{{3, "4"}, {8, "Fehlt"}, {36, "±"}}));

    // The same rows under chart 400 show the two prices instead of difference and direction. For
    // "Fehlt" the cell in column 26 is left out, while the day before's 40.00 keeps its column 36.
    const ValueTableText prices = valueTableText(*chartTraits(400), data);
    EXPECT_EQ(prices.headings[2].text, "Akt. Tag");
    EXPECT_EQ(cellsOf(prices, 0),
              (std::vector<TableCell>{{3, "1"}, {8, "Steigt"}, {26, "__100.00"}, {36, "___80.00"}}));
    EXPECT_EQ(cellsOf(prices, 3), (std::vector<TableCell>{{3, "4"}, {8, "Fehlt"}, {36, "___40.00"}}));
}

// The detail tables cut the name to 12 characters and start the value at column 24, two columns
// before the overview tables. In chart 414 the direction is part of the value's text, with the
// date after it; chart 416 has fifteen rows headed by sign codes, and its last row ends with the
// value.
TEST(ValueTableTexts, DetailRowsCarryNameDateAndDirection) {
    ChartData data;
    data.positionName = "Beta Holding AG";
    data.values[0] = 4.25F;
    data.directions[0] = '-';
    data.dayTexts[0] = "06.03.95";
    const ValueTableText gains = valueTableText(*chartTraits(414), data);
    EXPECT_EQ(gains.headings[2].text, "G/V");
    EXPECT_EQ(cellsOf(gains, 0),
              (std::vector<TableCell>{{3, "1"}, {8, "Beta Holding"}, {24, "____4.25 -"}, {36, "06.03.95"}}));

    data.values[14] = 3;
    const ValueTableText signs = valueTableText(*chartTraits(416), data);
    EXPECT_EQ(signs.headings[0].text, "Zch.");
    ASSERT_EQ(signs.rows.size(), 15u);
    EXPECT_EQ(cellsOf(signs, 14), (std::vector<TableCell>{{3, "IK"}, {8, "Beta Holding"}, {24, "____3.00"}}));
}

TEST(ValueTableTexts, MonthListsOnlyPricedDaysWithoutGaps) {
    ChartData data;
    data.positionName = "Gamma";
    data.values[3] = 12;
    data.dayTexts[3] = "03.03.95";
    data.values[17] = 0; // a stored price of 0 is listed too
    data.dayTexts[17] = "17.03.95";
    data.values[31] = 14;
    data.dayTexts[31] = "31.03.95";
    const ValueTableText table = valueTableText(*chartTraits(417), data);
    EXPECT_TRUE(table.headings.empty());
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(cellsOf(table, 1), (std::vector<TableCell>{{3, "3"}, {8, "Gamma"}, {24, "___12.00"}, {36, "03.03.95"}}));
    EXPECT_EQ(cellsOf(table, 2)[0].text, "17");
    EXPECT_EQ(cellsOf(table, 3)[0].text, "31");
}

// The slots follow a leap year in every year: 31 January days and 28 February days make 59, slot
// 60 is kept for 29 February, and 1 March is always 61.
TEST(YearTableTexts, PricesGoToTheirMonthAndDay) {
    ChartData data;
    data.values[59] = 1.5F; // 28 February
    data.dayTexts[59] = "28.02.95";
    data.values[61] = 2.25F; // 1 March; slot 60, 29 February, stays empty in 1995
    data.dayTexts[61] = "01.03.95";
    data.values[100] = 9; // a value without a readable date is left out
    data.dayTexts[100] = "";
    EXPECT_EQ(yearSuffix(data), "/95");
    const std::vector<YearCell> cells = yearCells(data);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].month, 2);
    EXPECT_EQ(cells[0].day, 28);
    EXPECT_EQ(cells[0].text, "1.50");
    EXPECT_EQ(cells[1].month, 3);
    EXPECT_EQ(cells[1].day, 1);
    EXPECT_EQ(cells[1].text, "2.25");
}

} // namespace
} // namespace charts
