/*
 * Paints the installer's background window and its percentage bar onto a surface that records the
 * drawing calls, then compares the recorded shapes and texts with exact coordinates and colours.
 * The dialog template is checked separately for structural problems.
 */
#include "platform/contrast.h"
#include "platform/headless/recording_surface.h"
#include "setup/setup_template.h"
#include "setup/setup_window.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(SetupWindow, TealAreaAndATitleAsLargeAsTheScreenAllows) {
    // The recording surface makes a character half as wide as the font is high.
    struct Case {
        // In the narrow case the 22 characters at height 25 are 12 pixels wide each, 264 in all.
        // Starting at 50 they would end at 314, so x becomes 300 - 10 - 264 = 26.
        int screenWidth;
        int height;
        int x;
    } cases[] = {
        {1024, 50, 50}, // 22 characters of 25 pixels fit
        {300, 25, 26},  // at most 275 pixels wide (264); moved left to end 10 pixels before the edge
    };
    for (const auto& c : cases) {
        RecordingSurface surface({c.screenWidth, 768});
        const Rect client{0, 0, c.screenWidth, 768};
        setup::paintSetupWindow(surface, client, "TICKORA V2.0-Setup ...");
        const auto shapes = surface.only<ShapeRecord>();
        // Shapes are recorded in painting order: the grey ground first, then the teal area over
        // it, 10 pixels in from each edge.
        ASSERT_EQ(shapes.size(), 2u);
        EXPECT_EQ(shapes[0].rect, client);
        EXPECT_EQ(shapes[0].brush.color, setup::kWindowGrey);
        EXPECT_EQ(shapes[1].rect, (Rect{10, 10, c.screenWidth - 10, 758}));
        EXPECT_EQ(shapes[1].brush.color, setup::kTeal);
        const auto texts = surface.only<TextRecord>();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].font, (FontSpec{"Terminal", c.height, 0, 400, true, true}));
        EXPECT_EQ(texts[0].x, c.x);
        EXPECT_EQ(texts[0].y, 50);
        EXPECT_EQ(texts[0].textColor, (Color{255, 255, 255}));
        EXPECT_EQ(texts[0].backgroundMode, BackgroundMode::Transparent);
    }
}

TEST(SetupWindow, DialogTemplateIsSound) {
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // problems found.
    EXPECT_EQ(templateProblems(setup::setupTemplate()), std::vector<std::string>{});
}

// The frame is 300 wide, so 40 percent fills 120 pixels, from 10 to 130. The text is centred on
// the middle of the whole frame, 10 + 150 = 160, and does not move with the bar.
TEST(SetupWindow, PercentageBar) {
    RecordingSurface surface;
    const Rect frame{10, 100, 310, 120};
    setup::paintPercentageBar(surface, frame, 40);
    const auto shapes = surface.only<ShapeRecord>();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].rect, frame);
    EXPECT_EQ(shapes[1].rect, (Rect{10, 100, 130, 120}));
    EXPECT_EQ(shapes[1].brush.color, setup::kBarBlue);
    const auto texts = surface.only<TextRecord>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "40%");
    EXPECT_EQ(texts[0].x, 160);
    EXPECT_EQ(texts[0].y, 103);
    EXPECT_EQ(texts[0].hAlign, HAlign::Center);
    EXPECT_EQ(texts[0].textColor, setup::kBarRed);
    // The percentage stands on the bar and on the white beside it: readable on both.
    for (const platform::Color ground : {shapes[0].brush.color, shapes[1].brush.color})
        EXPECT_GE(platform::contrastRatio(texts[0].textColor, ground), platform::kLeastContrast);
}

} // namespace
