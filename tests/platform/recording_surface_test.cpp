/*
 * Draws on a RecordingSurface and compares its records with hand-written ones, so the order of
 * calls and the state held in each record are checked without a screen. Selecting a font, pen,
 * brush, colour or mode adds no record; it shows in the drawing calls that follow. The second test
 * checks text sizes worked out from the selected font and the character count.
 */
#include "platform/headless/recording_surface.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(RecordingSurface, KeepsCallsWithTheStateInForce) {
    RecordingSurface surface;
    FontSpec roman{"Roman", 14, 8, 900, true};
    surface.selectFont(roman);
    surface.setTextColor({0, 0, 0});
    surface.setBackgroundColor({250, 0, 0});
    surface.setBackgroundMode(BackgroundMode::Transparent);
    surface.setTextAlign(HAlign::Right, VAlign::Top);
    surface.textOut(994, 698, "Aktueller Tag: 5.3.1993");
    PenSpec pen{PenStyle::Solid, 2, {0, 0, 128}};
    // The call returns the pen it replaces; before the first selection that is a default PenSpec.
    EXPECT_EQ(surface.selectPen(pen), PenSpec{});
    surface.selectBrush({false, {0, 127, 127}});
    surface.rectangle({0, 638, 1024, 693});
    // The brush changes but the pen stays: the polygon and the ellipse are expected with {true}
    // and the same pen as the rectangle.
    surface.selectBrush({true});
    surface.polygon({{0, 0}, {10, 0}, {5, 8}});
    surface.line({1, 2}, {3, 4});
    surface.ellipse({0, 0, 4, 4});
    surface.drawBitmap(32, 0, Bitmap{32, 32, {}, "bank"});

    std::vector<DrawRecord> expected{
        TextRecord{994,
                   698,
                   "Aktueller Tag: 5.3.1993",
                   roman,
                   {0, 0, 0},
                   {250, 0, 0},
                   BackgroundMode::Transparent,
                   HAlign::Right,
                   VAlign::Top},
        ShapeRecord{ShapeKind::Rectangle, {0, 638, 1024, 693}, pen, {false, {0, 127, 127}}},
        PolygonRecord{{{0, 0}, {10, 0}, {5, 8}}, pen, {true}},
        LineRecord{{1, 2}, {3, 4}, pen},
        ShapeRecord{ShapeKind::Ellipse, {0, 0, 4, 4}, pen, {true}},
        BitmapRecord{32, 0, 32, 32, "bank"},
    };
    EXPECT_EQ(surface.records(), expected);
    EXPECT_EQ(surface.only<LineRecord>().size(), 1u);
    EXPECT_EQ(describe(surface.records()[1]),
              "rectangle [0,638,1024,693] pen(solid,2,rgb(0,0,128)) brush(rgb(0,127,127))");
}

TEST(RecordingSurface, MetricsAreFixedWidth) {
    RecordingSurface surface;
    struct Case {
        FontSpec font;
        const char* text;
        Size extent;
    } cases[] = {
        {{"Roman", 20, 15}, "TICKORA", {105, 20}},
        {{"Helv", 14, 0}, "Müller", {42, 14}}, // width 0: half the height; umlauts count once
        {{"System", 0, 0}, "ab", {16, 16}},    // height 0: the default of 16
    };
    for (const auto& c : cases) {
        surface.selectFont(c.font);
        // Seven characters of width 15 make TICKORA 105 wide.
        EXPECT_EQ(surface.textExtent(c.text), c.extent) << c.text;
        EXPECT_EQ(surface.textMetrics().height, c.extent.height);
    }
}

} // namespace
