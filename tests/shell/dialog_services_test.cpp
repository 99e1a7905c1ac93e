// Painting services drawn on the recording surface.

#include "core/persisted_settings.h"
#include "platform/clock.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/recording_surface.h"
#include "program_directory.h"
#include "resources/dialogs/pwabfrag.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "ui/dialog_services.h"
#include "ui/drawing_resources.h"
#include "ui/program.h"

#include <gtest/gtest.h>

namespace {

using platform::RecordingSurface;
using platform::ShapeRecord;
using platform::TextRecord;

// Each test gets a fresh recording surface and then checks what was drawn as a list of records
// instead of pixels.
class PaintServices : public ::testing::Test {
protected:
    // ui::program() is shared by the whole process, so it is reset before each test; otherwise a
    // setting or a printer scale changed by one test would leak into the next.
    void SetUp() override {
        ui::program() = ui::Program{};
        ui::program().settings = core::shippedSettings();
    }
    RecordingSurface surface;
};

TEST_F(PaintServices, DialogFrameIsTwoInsetRectangles) {
    // The two rectangles lie 2 and 4 pixels inside the given area: 200 x 100 gives right edges 198
    // and 196 and lower edges 98 and 96. The last argument is the frame's colour number; 3 is the
    // {0, 0, 127} expected for the inner one.
    ui::paintDialogFrame({0, 0, 200, 100}, surface, 3);
    const auto shapes = surface.only<ShapeRecord>();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].rect, (platform::Rect{2, 2, 198, 98}));
    EXPECT_EQ(shapes[0].brush.color, ui::kBrushB);
    EXPECT_EQ(shapes[1].rect, (platform::Rect{4, 4, 196, 96}));
    EXPECT_EQ(shapes[1].brush.color, (platform::Color{0, 0, 127}));
}

TEST_F(PaintServices, NoFrameWhenSwitchedOffOrImpossible) {
    ui::program().settings.dialogBackground = 0;
    ui::paintDialogFrame({0, 0, 200, 100}, surface, 3);
    // Switched on again so that the second call is held back by the impossible background alone.
    // Each of the two conditions is enough by itself, and the one check at the end covers both
    // calls.
    ui::program().settings.dialogBackground = 1;
    ui::program().dialogBackgroundPossible = false; // a screen 348 pixels high
    ui::paintDialogFrame({0, 0, 200, 100}, surface, 3);
    EXPECT_TRUE(surface.records().empty());
}

TEST_F(PaintServices, HeaderBandAndItsLines) {
    ui::paintHeaderBand({0, 0, 300, 200}, surface, 65, {"Eins", "Zwei", "Drei"});
    const auto shapes = surface.only<ShapeRecord>();
    ASSERT_EQ(shapes.size(), 1u);
    // The band takes the full width of the area but just the 65 pixels asked for, not its height
    // of 200.
    EXPECT_EQ(shapes[0].rect, (platform::Rect{0, 0, 300, 65}));
    EXPECT_EQ(shapes[0].brush.color, ui::kHeaderBrush);
    const auto texts = surface.only<TextRecord>();
    ASSERT_EQ(texts.size(), 3u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Lines start at 5, 5 and follow 20 pixels apart, so the three lie at y = 5, 25 and 45.
        EXPECT_EQ((platform::Point{texts[i].x, texts[i].y}), (platform::Point{5, 5 + 20 * static_cast<int>(i)}));
        EXPECT_EQ(texts[i].font, ui::kStatusFont);
        EXPECT_EQ(texts[i].hAlign, platform::HAlign::Left);
    }
}

TEST_F(PaintServices, FrameColoursFollowTheirNumbers) {
    // The colour numbers start at 1 and the array at 0, hence `colour - 1`. Numbers 4 and 7 have
    // the same colour, so a number cannot be derived from a colour.
    const platform::Color fills[] = {{127, 127, 127}, {128, 0, 0},     {0, 0, 127},    {127, 127, 0},
                                     {255, 255, 255}, {127, 255, 255}, {127, 127, 0},  {0, 127, 127},
                                     {0, 128, 128},   {128, 128, 128}, {255, 127, 127}};
    for (int colour = 1; colour <= 11; ++colour)
        EXPECT_EQ(ui::dialogColour(colour), fills[colour - 1]) << colour;
}

TEST_F(PaintServices, TextFontsAlignmentAndBackground) {
    // The scale shows in the second text, whose print role font comes out 36 high and 24 wide; the
    // status font of the first text is the same constant as elsewhere.
    ui::program().printerScale = 2;
    ui::paintText(surface, "Kopf", 10, 20, ui::kStatusText, false, ui::kAlignLeft);
    ui::paintText(surface, "Rolle", 300, 40, 1, true, ui::kAlignRight);
    // Must stay the last of the three calls: its font and its alignment, 7 being none of the known
    // values, are both taken over from the call before it.
    ui::paintText(surface, "Muster", 5, 5, ui::kPreviewText, false, 7);
    const auto texts = surface.only<TextRecord>();
    ASSERT_EQ(texts.size(), 3u);

    EXPECT_EQ(texts[0].font, ui::kStatusFont);
    EXPECT_EQ(texts[0].backgroundMode, platform::BackgroundMode::Transparent);
    EXPECT_EQ(texts[0].hAlign, platform::HAlign::Left);

    // A print role takes its face, and its height and width scaled by the printer.
    EXPECT_EQ(texts[1].font, (platform::FontSpec{"Roman", 36, 24, 400, false, false}));
    // The sixth argument of paintText decides this: true paints the background behind the text,
    // false leaves it transparent.
    EXPECT_EQ(texts[1].backgroundMode, platform::BackgroundMode::Opaque);
    EXPECT_EQ(texts[1].backgroundColor, (platform::Color{250, 0, 0}));
    EXPECT_EQ(texts[1].hAlign, platform::HAlign::Right);

    // Size 99 reuses the last role font; any other alignment keeps the previous one.
    EXPECT_EQ(texts[2].font, texts[1].font);
    EXPECT_EQ(texts[2].hAlign, platform::HAlign::Right);
}

TEST_F(PaintServices, MainWindowTilesTheShippedBitmapAndPaintsTheBands) {
    // The day is printed without leading zeros, so this date reads 5.3.1993 in the third text.
    ui::program().currentDay = {5, 3, 1993};
    ui::program().currentDepot.number = "DEP1";
    shell::paintMainWindow(surface, {0, 0, 100, 200});

    const auto bitmaps = surface.only<platform::BitmapRecord>();
    // The tiles are 32 pixels apart and go on until the area is covered, even if the last ones
    // reach over its edge: 100 pixels of width need 4 columns, 200 of height need 7 rows, which
    // makes 28 tiles and the icon.
    ASSERT_EQ(bitmaps.size(), 4u * 7u + 1u); // x 0..96, y 0..192, then the icon
    EXPECT_EQ(bitmaps.front().name, "bank");
    // Index 27 is the last tile, in the lower right corner.
    EXPECT_EQ(bitmaps[27].x, 96);
    EXPECT_EQ(bitmaps[27].y, 192);
    // The icon has to come after the tiles, or they would paint over it.
    EXPECT_EQ(bitmaps.back(), (platform::BitmapRecord{10, 90, 32, 32, "TICKORAX"}));

    const auto texts = surface.only<TextRecord>();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, " TICKORA,  Version 2.0");
    // The texts are aligned to the right, so x = 70 is where the line ends, not where it starts.
    EXPECT_EQ((platform::Point{texts[0].x, texts[0].y}), (platform::Point{70, 80}));
    EXPECT_EQ(texts[1].text, "Aktuelles Depot: Nr. DEP1");
    EXPECT_EQ(texts[2].text, "Aktueller Tag: 5.3.1993");
    EXPECT_EQ(texts[2].y, 155);
    for (const TextRecord& text : texts)
        EXPECT_EQ(text.hAlign, platform::HAlign::Right);

    const auto bands = surface.only<ShapeRecord>();
    ASSERT_EQ(bands.size(), 4u);
    EXPECT_EQ(bands[0].rect, (platform::Rect{0, 70, 100, 125}));
    EXPECT_EQ(bands[0].brush.color, ui::kHeaderBrush);
    // The last band reaches down to the lower edge of the area at 200.
    EXPECT_EQ(bands[3].rect, (platform::Rect{0, 175, 100, 200}));
    EXPECT_EQ(bands[3].brush.color, ui::kBrushB);
}

// A host whose main window has a menu bar: its client area is lower than the screen.
struct NoInput : platform::InputDriver {
    // Returning false says that there is no further input. The tests using this driver place or
    // paint directly, so its other methods have nothing to do.
    bool step(platform::Dialog*, platform::MainWindow*) override { return false; }
    void pump(platform::Dialog&) override {}
    platform::BoxResult answer(platform::BoxIcon, std::string_view, std::string_view, platform::BoxButtons) override {
        return platform::BoxResult::Ok;
    }
    void opened(const platform::Dialog&) override {}
    void ended(const platform::Dialog&, int) override {}
    void transcript(std::string_view) override {}
};

// Reports a client area that differs from its 1000 x 800 screen, so that a dialog centred by the
// wrong one of the two is noticed.
struct HostWithMenuBar : platform::HeadlessHost {
    HostWithMenuBar(platform::InputDriver& driver, const platform::Clock& clock)
        : HeadlessHost(driver, clock, {1000, 800}) {}
    // The area runs from y = 60 to y = 760 and is thus 700 high; centring by the screen's 800
    // would put a dialog 50 pixels lower.
    platform::Rect mainWindowClientRect() const override { return {0, 60, 1000, 760}; }
};

TEST(DialogPlacement, CentreLiesAtTheCentreOfTheMainWindowsClientArea) {
    NoInput input;
    const platform::FixedClock clock({1, 1, 1993});
    HostWithMenuBar host(input, clock);
    ui::program() = ui::Program{};
    ui::program().host = &host;
    platform::Dialog dialog(host, resources::pwabfragTemplate(),
                            [](platform::Dialog&, const platform::Message&) { return false; });
    // Read before the dialog is moved, so that the comparison below also catches a change of its
    // size.
    const int width = dialog.rect().width();
    const int height = dialog.rect().height();

    // The offset moves the dialog down from the centre and leaves its horizontal place alone.
    for (const int offset : {0, 30}) {
        ui::centreDialog(dialog, offset);
        EXPECT_EQ(dialog.rect(), (platform::Rect{(1000 - width) / 2, (700 - height) / 2 + offset,
                                                 (1000 - width) / 2 + width, (700 - height) / 2 + offset + height}))
            << offset;
    }
}

TEST(DialogPlacement, OnlyAScreen348PixelsHighForbidsDialogFrames) {
    // Heights 348 and 349 mark the limit, and the two widths show that width plays no part.
    const std::pair<platform::Size, bool> cases[] = {
        {{1024, 348}, false}, {{1024, 349}, true}, {{1024, 768}, true}, {{720, 348}, false}};
    for (const auto& [screen, framed] : cases) {
        NoInput input;
        const platform::FixedClock clock({1, 1, 1993});
        platform::HeadlessHost host(input, clock, screen);
        testing_support::ProgramDirectory dir;
        // Runs the real start of the program, which has to take the screen's height from the host;
        // the data directory is empty, so no stored settings interfere.
        shell::initialiseProgram(host, core::DataDir(dir.path()));
        // Makes sure the setting itself is on; a missing frame can then be due to the screen
        // alone.
        ASSERT_EQ(ui::program().settings.dialogBackground, 1);
        RecordingSurface surface;
        ui::paintDialogFrame({0, 0, 200, 100}, surface, 3);
        EXPECT_EQ(surface.records().empty(), !framed) << screen.width << "x" << screen.height;
        // The host ends with this round of the loop, so the program must not go on pointing to it.
        ui::program().host = nullptr;
    }
}

} // namespace
