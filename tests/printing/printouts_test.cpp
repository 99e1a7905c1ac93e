#include "job_fixture.h"
#include "positions/printouts.h"
#include "printing/list_page.h"

#include <algorithm>

namespace printing {
namespace {

using Printouts = RecordingJob;

// The text drawn at x (first match), or nullptr.
const platform::TextRecord* textAt(const std::vector<platform::TextRecord>& texts, int x, int y) {
    const auto it = std::ranges::find_if(texts, [&](const auto& t) { return t.x == x && t.y == y; });
    return it == texts.end() ? nullptr : &*it;
}

TEST_F(Printouts, PriceEntryRowAndHeader) {
    ui::program().displayedDay = {3, 5, 2026};
    positions::printPriceEntryRow("7\t| Alpha\t| ___12.50  b\t\x05"
                                  "7");
    const auto drawn = texts();
    const int lineHeight = 10 * kScale;
    const int rowY = 17 * lineHeight / 2 + kCentimetre; // line counter 0
    const int headY = 4 * 18 * kScale + kCentimetre;    // four heading line heights
    const struct {
        double inches;
        int y;
        std::string text;
    } expected[] = {
        {0, headY, "Nr."},  {1, headY, "Position"},   {4, headY, "Kurswert am 3.5.2026"}, {0, rowY, "7"},
        {1, rowY, "Alpha"}, {4, rowY, "   12.50  b"}, {kClosingColumn, rowY, " "},
    };
    for (const auto& e : expected) {
        const auto* text = textAt(drawn, xAt(e.inches), e.y);
        ASSERT_NE(text, nullptr) << e.text;
        EXPECT_EQ(text->text, e.text);
    }
    // The rule runs right under the headings, across the seven inches of columns.
    const int ruleY = headY + 10 * kScale; // the closing blank left the normal text's line height
    const int tick = kCentimetre / 8;
    EXPECT_TRUE(std::ranges::any_of(lines(), [&](const platform::LineRecord& line) {
        return line.from == platform::Point{xAt(0) - tick, ruleY} && line.to == platform::Point{xAt(7) + tick, ruleY};
    }));
    EXPECT_EQ(drawn.front().text, "Kurseingaben");
    EXPECT_EQ(drawn.front().font.height, 18 * kScale);
}

} // namespace
} // namespace printing
