/*
 * Calls the drawing primitives directly on a started recording job and compares the recorded texts
 * and lines with computed pixel positions. The fixture fills the shared print state and restores
 * the shipped settings before each test, so a test can change margins, fonts or currentY and the
 * next call picks up the change. The last test needs no job: it reads a text back from a headless
 * dialog.
 */
#include "job_fixture.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script_runner.h"
#include "printing/page_model.h"
#include "printing/print_primitives.h"
#include "ui/program.h"

#include <gtest/gtest.h>

namespace printing {
namespace {

constexpr int kScale = RecordingJob::kScale;
constexpr int kCentimetre = RecordingJob::kCentimetre;

using Primitives = RecordingJob;

// Left and top margins are cut to whole centimetres independently: 19 mm left and 9 mm top move
// the text by 117 and 0, so it lands at 217, 200.
TEST_F(Primitives, TextIsShiftedByTheMarginsInWholeCentimetres) {
    const struct {
        std::int16_t left, top;
        int dx, dy;
    } cases[] = {{15, 15, kCentimetre, kCentimetre},
                 {19, 9, kCentimetre, 0},
                 {0, 25, 0, 2 * kCentimetre},
                 {100, 0, 10 * kCentimetre, 0}};
    for (const auto& c : cases) {
        // Records pile up on the surface, so without clearing it the size check would fail from
        // the second case on.
        surface().clear();
        ui::program().settings.leftMargin = c.left;
        ui::program().settings.topMargin = c.top;
        printText(100, 200, "abc", Role::normal, false);
        ASSERT_EQ(texts().size(), 1u);
        EXPECT_EQ(texts()[0].x, 100 + c.dx) << c.left;
        EXPECT_EQ(texts()[0].y, 200 + c.dy) << c.top;
    }
}

// Entry 1 of the fonts belongs to the heading role. Its height of 18 becomes 18 * 3 = 54 device
// pixels, and the shipped width of 12 becomes 36.
TEST_F(Primitives, RoleFontsAreScaledAndSetTheLineHeight) {
    ui::program().settings.fonts[1].height = 18;
    printText(0, 0, "Titel", Role::heading, false);
    const platform::FontSpec font = texts().at(0).font;
    EXPECT_EQ(font.face, "Roman");
    EXPECT_EQ(font.height, 18 * kScale);
    EXPECT_EQ(font.width, 12 * kScale);
    // The recording surface's cells are as high as the font.
    EXPECT_EQ(printState().lineHeight, 18 * kScale);
}

// 7 is the line height from the fixture. It survives because an empty text selects no new height,
// and even the requested separator is not drawn.
TEST_F(Primitives, EmptyTextDrawsNothingAndKeepsTheLineHeight) {
    printText(10, 10, "", Role::heading, true);
    EXPECT_TRUE(surface().records().empty());
    EXPECT_EQ(printState().lineHeight, 7);
}

TEST_F(Primitives, SeparatorSitsBesideTheTextByAlignment) {
    // With a line height of 30 the text lies at 617, 417. The separator stands 14 pixels to the
    // side, at 603 or 631, and runs from half a line above, 402, to one and a half lines below,
    // 462.
    const int lineHeight = 10 * kScale;
    const int x = 500 + kCentimetre, y = 300 + kCentimetre;
    for (const bool right : {false, true}) {
        surface().clear();
        // The alignment is state that printText reads, so it has to be set before the call.
        setRightAligned(right);
        printText(500, 300, "12.50", Role::normal, true);
        ASSERT_EQ(lines().size(), 1u);
        const int sx = right ? x + kCentimetre / 8 : x - kCentimetre / 8;
        EXPECT_EQ(lines()[0].from, (platform::Point{sx, y - lineHeight / 2})) << right;
        EXPECT_EQ(lines()[0].to, (platform::Point{sx, y + lineHeight * 3 / 2})) << right;
        EXPECT_EQ(texts()[0].hAlign, right ? platform::HAlign::Right : platform::HAlign::Left);
    }
}

TEST_F(Primitives, RuleIsShiftedByBothMargins) {
    printRule(10, 20, 30, 20);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0].from, (platform::Point{10 + kCentimetre, 20 + kCentimetre}));
    EXPECT_EQ(lines()[0].to, (platform::Point{30 + kCentimetre, 20 + kCentimetre}));
}

TEST_F(Primitives, CaptionValueCutsTheValueAndAdvances) {
    printState().currentY = 100;
    // The value is cut by characters: "Müller" is six of them although ü takes two bytes in UTF-8.
    // It starts six centimetres right of the caption, at 24 + 702 + 117 = 843, and currentY moves
    // two lines of 30, from 100 to 160.
    printCaptionValue("Name:", "Müllerstraße", 6, 2);
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts()[0].text, "Name:");
    EXPECT_EQ(texts()[0].x, 24 + kCentimetre);
    EXPECT_EQ(texts()[1].text, "Müller");
    EXPECT_EQ(texts()[1].x, 24 + 6 * kCentimetre + kCentimetre);
    EXPECT_EQ(printState().currentY, 100 + 2 * 10 * kScale);
}

// The advance uses the height of the font just printed, not the 7 from the fixture: three lines of
// 12 * 3 = 36 move currentY from 50 to 158.
TEST_F(Primitives, TextAdvanceUsesTheRoleLineHeight) {
    printState().currentY = 50;
    printTextAdvance("Zeile", 40, 3, Role::subHeading);
    EXPECT_EQ(texts().at(0).font.weight, 900);
    EXPECT_EQ(printState().currentY, 50 + 3 * 12 * kScale);
}

TEST(ReadItemText, TakesAtMost499Characters) {
    // Each object is passed to a later one, so this order of declaration matters: locals are
    // destroyed in reverse, and the dialog goes before the host, the runner and the stream.
    std::ostringstream transcript;
    platform::ScriptRunner runner{{}, transcript};
    platform::FixedClock clock{{17, 12, 2026}};
    platform::HeadlessHost host{runner, clock};
    const platform::DialogTemplate templ{"T", "",     0, 0,  100,
                                         100, "Helv", 8, {}, {{7, platform::ControlKind::Edit, "", 0, 0, 50, 10}}};
    platform::Dialog dialog(host, templ, [](platform::Dialog&, const platform::Message&) { return false; });
    for (const std::size_t length : {0u, 499u, 500u, 700u}) {
        dialog.setText(7, std::string(length, 'x'));
        EXPECT_EQ(readItemText(dialog, 7), std::string(std::min<std::size_t>(length, 499), 'x'));
    }
    // The limit counts characters, not bytes: 498 x and two ä are 500 characters, so exactly one
    // whole ä is kept and no half of a two-byte sequence remains.
    dialog.setText(7, std::string(498, 'x') + "ää");
    EXPECT_EQ(readItemText(dialog, 7), std::string(498, 'x') + "ä");
}

} // namespace
} // namespace printing
