#include "platform/qt/tab_layout.h"

#include <gtest/gtest.h>

using platform::qt::layoutTabs;
using platform::qt::TabPiece;

namespace {

// Every character is 10 pixels wide.
int tenEach(std::string_view text) {
    return static_cast<int>(text.size()) * 10;
}

std::string render(const std::vector<TabPiece>& pieces) {
    std::string out;
    for (const auto& p : pieces)
        out += p.text + "@" + std::to_string(p.x) + " ";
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
        EXPECT_EQ(render(layoutTabs(c.line, c.stops, 48, tenEach)), c.expected) << c.line;
}

// A column breaks when the text before it pushes it past the stop meant for it; a piece without a bar goes on
// from the column before it, and the last column may run on.
TEST(TabLayout, ColumnsOverflowWhenPushedPastTheirStop) {
    struct Case {
        const char* line;
        std::vector<int> stops;
        bool overflow;
    };
    const Case cases[] = {
        {"1\t| ABC\t| 5.00", {40, 100}, false},
        {"1\t| ABCDEF\t| 5.00", {40, 100}, true},          // the name runs into the price's stop
        {"123\t| A\t| 5.00", {40, 100}, false},            // the first column ends before its stop
        {"1234\t| A\t| 5.00", {40, 100}, true},            // and on it: the next column moves on
        {"1\t| A\t| 5.00\t 12.50", {40, 100, 120}, false}, // no bar: the percentage may take a later stop
        {"1\t| A\t| 5.00 and a long remark", {40, 100}, false},
        {"1\t| ABCDEF\t| B\t| C", {50}, true}, // one stop is an interval: the third column lands on 150
        {"1\t| A\t| B\t| C", {50}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::qt::columnsOverflow(layoutTabs(c.line, c.stops, 48, tenEach), c.stops), c.overflow)
            << c.line;
}
