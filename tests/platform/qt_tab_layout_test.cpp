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
        {"a\tb", {}, "a@0 b@48 "},                          // no stops: the default step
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
