#include "platform/qt/tab_layout.h"

#include <gtest/gtest.h>

#include <climits>

using platform::qt::layoutCells;
using platform::qt::TabCell;

namespace {

// Every character is 10 pixels wide.
int tenEach(std::string_view text) {
    return static_cast<int>(text.size()) * 10;
}

std::string render(const std::vector<TabCell>& cells) {
    std::string out;
    for (const auto& cell : cells)
        for (const auto& p : cell.pieces)
            out += p.text + "@" + std::to_string(p.x) + " ";
    return out;
}

// Each cell as [left,right) with its pieces; "end" for the last cell, which runs to the list's edge.
std::string renderCells(const std::vector<TabCell>& cells) {
    std::string out;
    for (const auto& cell : cells) {
        out += "[" + std::to_string(cell.left) + "," + (cell.right == INT_MAX ? "end" : std::to_string(cell.right)) +
               ")";
        for (const auto& p : cell.pieces)
            out += " " + p.text + "@" + std::to_string(p.x);
        out += " ";
    }
    return out;
}

} // namespace

TEST(TabLayout, PiecesGoToTheNextStopRightOfTheText) {
    struct Case {
        const char* line;
        std::vector<int> stops;
        const char* expected;
    };
    const Case cases[] = {
        {"abc", {100}, "abc@0 "},
        {"abc\t| 12,50\t| x", {60, 150}, "abc@0 | 12,50@60 | x@150 "},
        {"abcdefgh\tx", {60, 150}, "abcdefgh@0 x@150 "},    // text already past the first stop
        {"a\tb\tc\td", {50}, "a@0 b@50 c@100 d@150 "},      // one stop: an interval
        {"a\tb\tc\td", {40, 100}, "a@0 b@40 c@100 d@144 "}, // past the last: the default steps
        {"abcdefghijkl\tb", {40, 100}, "abcdefghijkl@0 b@144 "},
        {"a\tb", {}, "a@0 b@48 "}, // no stops: the default step
        {"\tb", {30}, "b@30 "},
        {"Name\t| 5,00\t\x05"
         "17",
         {60, 150, 2000},
         "Name@0 | 5,00@60 "}, // the record number stays hidden
        {"Name\t\x05"
         "123",
         {},
         "Name@0 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(render(layoutCells(c.line, c.stops, 48, tenEach)), c.expected) << c.line;
}

// Each column is a cell from its own stop to the next column's: a wide column is cut there and the columns after
// it keep their stops. A piece without a bar belongs to the column before it; past the stops a column follows
// the text before it.
TEST(TabLayout, EachColumnIsACellFromItsStopToTheNext) {
    struct Case {
        const char* line;
        std::vector<int> stops;
        const char* expected;
    };
    const Case cases[] = {
        {"MMMMMMMMMMMMMMM\t| 12,50\t| x", {60, 150}, "[0,60) MMMMMMMMMMMMMMM@0 [60,150) | 12,50@60 [150,end) | x@150 "},
        {"AB\t| 12,50\t 3%\t| x", {60, 150, 200}, "[0,60) AB@0 [60,200) | 12,50@60  3%@150 [200,end) | x@200 "},
        {"1\t| ABCDEF\t| B\t| C", {50}, "[0,50) 1@0 [50,100) | ABCDEF@50 [100,150) | B@100 [150,end) | C@150 "},
        {"1\t| A\t| B\t| LONGTEXT\t| C", {40, 100}, "[0,40) 1@0 [40,100) | A@40 [100,144) | B@100 "
                                                      "[144,288) | LONGTEXT@144 [288,end) | C@288 "},
        {"\tb\t| c", {30, 80}, "[30,80) b@30 [80,end) | c@80 "},
        {"", {30}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(renderCells(layoutCells(c.line, c.stops, 48, tenEach)), c.expected) << c.line;
}

// A column is cut when its text reaches the next column's stop; a piece without a bar goes on in the column
// before it, and the last column may run on.
TEST(TabLayout, ColumnsAreCutWhenTheyReachTheNextStop) {
    struct Case {
        const char* line;
        std::vector<int> stops;
        bool overflow;
    };
    const Case cases[] = {
        {"1\t| ABC\t| 5.00", {40, 100}, false},
        {"1\t| ABCDEF\t| 5.00", {40, 100}, true},          // the name runs into the price's stop
        {"123\t| A\t| 5.00", {40, 100}, false},            // the first column ends before its stop
        {"1234\t| A\t| 5.00", {40, 100}, true},            // and on it: the bar would touch its text
        {"1\t| A\t| 5.00\t 12.50", {40, 100, 120}, false}, // no bar: the percentage may take a later stop
        {"1\t| A\t| 5.00 and a long remark", {40, 100}, false},
        {"1\t| ABCDEF\t| B\t| C", {50}, true}, // one stop is an interval: the third column lands on 150
        {"1\t| A\t| B\t| C", {50}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::qt::cellsCut(layoutCells(c.line, c.stops, 48, tenEach), tenEach), c.overflow)
            << c.line;
}
