/*
 * Checks the arithmetic and text helpers behind a printout without opening a printer. Each table
 * test passes literal inputs to a function and compares the result with a fixed value. The page
 * tests cover scale, margin, separator position and page breaks as separate pieces, and
 * rowsPerPage puts the break rule into a counting loop to show its effect on a whole list.
 */
#include "printing/list_columns.h"
#include "printing/page_model.h"
#include "printing/print_kinds.h"

#include <gtest/gtest.h>

namespace printing {
namespace {

// The separator is the three characters tab, bar, blank. A line without it is all column 0, so
// "ohne" gives "ohne" for column 0 and an empty text for column 1. A column past the last one,
// such as 3 of a three-column line, is also empty.
TEST(ColumnOfLine, TakesColumnsApartAtTabBarBlank) {
    const std::string line = "abc\t| 12,50\t| x";
    const struct {
        int column;
        std::string_view line;
        std::string expected;
    } cases[] = {
        {0, line, "abc"},    {1, line, "12,50"}, {2, line, "x"},        {3, line, ""},
        {0, "ohne", "ohne"}, {1, "ohne", ""},    {1, "a\t| \t| b", ""}, {2, "1\t| Name\t| ___1.25 b", "___1.25 b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(columnOfLine(c.column, c.line), c.expected) << c.column << " of " << c.line;
}

TEST(BlankLeadingUnderscores, OnlyTheLeadingOnesWithinTheLength) {
    const struct {
        std::string text;
        std::size_t length;
        std::string expected;
    } cases[] = {
        {"___1.25", 7, "   1.25"}, {"1_2", 3, "1_2"}, {"___1", 2, "  _1"}, {"__", 9, "  "}, {"", 3, ""},
    };
    // The copy is needed because the function changes its text in place and the table is const.
    // Length 2 turns "___1" into "  _1", leaving the third underscore, and length 9 on "__" stops
    // at the end of the text.
    for (auto c : cases) {
        blankLeadingUnderscores(c.text, c.length);
        EXPECT_EQ(c.text, c.expected);
    }
}

// The quotient is cut to a whole number: 300 / 96 is 3.125 and gives 3. 72 / 96 would give 0 and
// is raised to 1, and a screen resolution of 0 also gives 1.
TEST(PageModel, ScaleIsWholeAndAtLeastOne) {
    EXPECT_EQ(printScale(300, 96), 3);
    EXPECT_EQ(printScale(600, 96), 6);
    EXPECT_EQ(printScale(72, 96), 1);
    EXPECT_EQ(printScale(300, 0), 1);
}

TEST(PageModel, MarginsMoveByWholeCentimetres) {
    const int cm = centimetre(300);
    EXPECT_EQ(cm, 117);
    const struct {
        int millimetres;
        int expected;
    } cases[] = {{0, 0}, {9, 0}, {10, 117}, {15, 117}, {19, 117}, {25, 234}, {100, 1170}};
    // Tenths of a centimetre are dropped before multiplying: 25 mm is 2 whole centimetres, so 2 *
    // 117 = 234, while 9 mm moves nothing.
    for (const auto& c : cases)
        EXPECT_EQ(marginOffset(c.millimetres, cm), c.expected) << c.millimetres;
}

// The separator stands an eighth of a centimetre from the text, 117 / 8 = 14 in whole pixels: 500
// - 14 = 486 for left-aligned text and 500 + 14 = 514 for right-aligned text.
TEST(PageModel, SeparatorSidesFollowTheAlignment) {
    EXPECT_EQ(separatorX(500, 117, false), 486);
    EXPECT_EQ(separatorX(500, 117, true), 514);
}

// Rows each page holds when the run counts rows and a printout begins a page before a row whenever
// startsPage says so.
std::vector<int> rowsPerPage(int rows, int reserve, int linesPerPage) {
    std::vector<int> pages;
    int counter = 0;
    for (int row = 0; row < rows; ++row) {
        // startsPage must say yes for a counter of 0, because that first answer creates the page
        // that pages.back() then counts on.
        if (startsPage(counter, reserve, linesPerPage)) {
            counter = 0;
            pages.push_back(0);
        }
        ++pages.back();
        ++counter;
    }
    return pages;
}

// A page takes linesPerPage - reserve + 1 rows: 60 - 8 + 1 = 53, so row 54 opens a second page,
// and 20 - 10 + 1 = 11 splits 30 rows into 11, 11 and 8.
TEST(PageModel, RowsPerPage) {
    EXPECT_EQ(rowsPerPage(54, 8, 60), (std::vector<int>{53, 1}));
    EXPECT_EQ(rowsPerPage(53, 8, 60), (std::vector<int>{53}));
    EXPECT_EQ(rowsPerPage(30, 10, 20), (std::vector<int>{11, 11, 8}));
}

// A chart number changes the title only for some pairs: 301 with 401 has its own title, 301 with
// 410 keeps the plain one. Kinds without a title give nullopt, and the blank at the end of
// "Adressen " belongs to the expected text.
TEST(PrintKinds, TitlesByKindAndChart) {
    const struct {
        int kind, chart;
        std::optional<std::string> title;
    } cases[] = {
        {300, 0, "Übersicht Positionen"},
        {301, 0, "Übersicht Kurse"},
        {301, 401, "Differenz grafisch"},
        {301, 410, "Übersicht Kurse"},
        {302, 418, "Jahresstatistik grafisch"},
        {303, 0, "Kurseingaben"},
        {313, 0, "QuickInfo"},
        {329, 425, "Kursdifferenz grafisch"},
        {311, 427, "Anzahl Einträge grafisch"},
        {455, 0, "Bankverbindungen "},
        {510, 0, "Adressen "},
        {503, 0, std::nullopt},
        {0, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printTitle(c.kind, c.chart), c.title) << c.kind << "/" << c.chart;
}

} // namespace
} // namespace printing
