// The chart engine through the recording surface: frames, scales, series of every kind, labels, titles and
// the tables, on the window and on the printer.

#include "charts/chart_data.h"
#include "charts/chart_engine.h"
#include "core/persisted_settings.h"
#include "platform/headless/recording_surface.h"
#include "ui/drawing_resources.h"
#include "ui/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace charts {
namespace {

using platform::Color;
using platform::LineRecord;
using platform::Point;
using platform::PolygonRecord;
using platform::Rect;
using platform::ShapeKind;
using platform::ShapeRecord;
using platform::TextRecord;

// A 1000 x 600 surface: plot from (100, 90), 850 wide and 420 high; base line at 510, middle at 300.
constexpr platform::Size kSurface{1000, 600};
// Left and width are 0.1 and 0.85 of the surface's 1000, the factors EveryChartStaysInsideItsPlot
// applies to other sizes. kBase is kTop + kHeight = 510 and kMiddle is kTop + kHeight / 2 = 300,
// so these constants have to change together with kSurface.
constexpr int kLeft = 100;
constexpr int kTop = 90;
constexpr int kWidth = 850;
constexpr int kHeight = 420;
constexpr int kBase = 510;
constexpr int kMiddle = 300;

// The numbers go into settings.chartKind as they are, so they must match what the engine expects
// there.
enum Kind { kBars = 0, kBars3d = 1, kCylinders = 2, kLine = 3, kArea = 4 };

// The engine reads its input from the global program and chart data and draws on a surface that
// records the calls. A test sets the data, calls draw() and inspects the records through the
// helpers below.
class ChartEngine : public testing::Test {
protected:
    // Program is replaced first, since its assignment would wipe settings stored before it.
    void SetUp() override {
        ui::program() = ui::Program{};
        ui::program().settings = core::shippedSettings();
        chartData() = ChartData{};
    }
    void TearDown() override {
        ui::program() = ui::Program{};
        chartData() = ChartData{};
    }

    // Values 0, 1, 2, ... of the chart data.
    static void values(std::initializer_list<float> list) {
        // Fills from index 0 and leaves later entries alone. That suits the charts with 16 slots;
        // the month and year tests write by day number, starting at 1.
        std::size_t i = 0;
        for (float v : list)
            chartData().values[i++] = v;
    }

    // Draws one chart and returns its records. They stay in surface_ until the next draw, and
    // helpers such as bars() and text() read them there, so their results belong to the latest
    // call. Chart data and settings not passed here carry over from one call to the next.
    std::vector<platform::DrawRecord> draw(int display, int kind, bool grid = true, Target target = Target::window,
                                           TablePlacement table = TablePlacement::none,
                                           platform::Size size = kSurface) {
        ui::program().chartDisplay = static_cast<std::int16_t>(display);
        ui::program().settings.chartKind = static_cast<std::int16_t>(kind);
        ui::program().settings.gridLines = grid ? 1 : 0;
        surface_.clear();
        const ChartArea area = prepareChartArea(surface_, target, size);
        drawChart(surface_, area, target, table);
        return surface_.records();
    }

    template <typename T> std::vector<T> only() const { return surface_.only<T>(); }

    // Chart shapes are told from the ground and the boxes by kind and colour; a null brush paints
    // nothing, so its colour does not count.
    std::vector<ShapeRecord> shapes(ShapeKind kind, std::initializer_list<Color> brushes) const {
        std::vector<ShapeRecord> out;
        for (const ShapeRecord& shape : only<ShapeRecord>())
            if (shape.kind == kind && std::find(brushes.begin(), brushes.end(), shape.brush.color) != brushes.end() &&
                !shape.brush.null)
                out.push_back(shape);
        return out;
    }
    // The bars' front faces.
    std::vector<ShapeRecord> bars() const { return shapes(ShapeKind::Rectangle, {ui::kBrushB, ui::kBrushC}); }

    std::vector<LineRecord> linesWith(const platform::PenSpec& pen) const {
        std::vector<LineRecord> out;
        for (const LineRecord& line : only<LineRecord>())
            if (line.pen == pen)
                out.push_back(line);
        return out;
    }

    std::optional<TextRecord> text(std::string_view wanted) const {
        for (const TextRecord& t : only<TextRecord>())
            if (t.text == wanted)
                return t;
        return std::nullopt;
    }

    platform::RecordingSurface surface_{kSurface};
};

// Slots count from 0. With 16 slots, slot 0 lies at 100 + int(26.56) = 126 and slot 1 at 100 +
// int(79.69) = 179. The fraction is cut after the multiplication, so the rounding does not add up
// from slot to slot.
int centre(int slot, int slots = 16) {
    return kLeft + static_cast<int>((slot + 0.5) * kWidth / slots);
}

TEST_F(ChartEngine, ScaleLabelsCountDownFromTheTopValue) {
    values({123.45F, 50, 7});
    draw(420, kBars);
    const std::vector<TextRecord> all = only<TextRecord>();
    std::vector<TextRecord> scale;
    // Scale labels are the right-aligned texts; category labels are centred. The largest value,
    // 123.45, gives a top of 250 and steps of 25, so ten labels read 250 down to 25 and the base
    // line has none.
    std::copy_if(all.begin(), all.end(), std::back_inserter(scale),
                 [](const TextRecord& t) { return t.hAlign == platform::HAlign::Right; });
    ASSERT_EQ(scale.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const TextRecord& label = scale[static_cast<std::size_t>(i)];
        EXPECT_EQ(label.text, std::to_string(250 - 25 * i));
        EXPECT_EQ(label.x, kLeft - 10);
        // Centred on its grid line; the status font is 14 pixels high.
        EXPECT_EQ(label.y, kTop + i * kHeight / 10 - 7);
        EXPECT_EQ(label.font, ui::kStatusFont);
        EXPECT_EQ(label.backgroundMode, platform::BackgroundMode::Transparent);
    }
}

TEST_F(ChartEngine, DifferenceChartsMirrorTheirLabelsAroundTheMiddle) {
    // signedFrame tells whether the frame has its line in the middle of the plot, at zero, or
    // along the base as in charts without falls.
    struct Case {
        int display;
        std::vector<std::string> labels; // from the top line down
        bool signedFrame;
    };
    const Case cases[] = {
        // The price overview's differences: largest magnitude 12.
        {401, {"25", "20", "15", "10", "5", "0", "-5", "-10", "-15", "-20", "-25"}, true},
        // The quick info's differences: largest magnitude 10 on the count rule.
        {424, {"40", "32", "24", "16", "8", "0", "-8", "-16", "-24", "-32", "-40"}, false},
        // The detail information's gains and losses, drawn from the middle too, read the same way.
        {414, {"40", "32", "24", "16", "8", "0", "-8", "-16", "-24", "-32", "-40"}, false},
    };
    // A difference is stored as a magnitude beside its sign: 50 against 38 is '+' and 12, 40
    // against 44 is '-' and 4. The plain values do the same through directions, where the 4 in
    // slot 1 becomes a fall.
    chartData().overviewRows = {{50, 38, '+', 12, 31.5F}, {40, 44, '-', 4, 10}};
    values({10, 4});
    chartData().directions[1] = '-';
    for (const Case& c : cases) {
        // Grid lines are off because the sixth of them would run over the full width at y = 90 + 5
        // * 42 = 300 and pass for the zero line looked for below.
        draw(c.display, kBars, false);
        std::vector<std::pair<int, std::string>> scale;
        for (const TextRecord& t : only<TextRecord>())
            if (t.hAlign == platform::HAlign::Right)
                scale.emplace_back(t.y, t.text);
        std::sort(scale.begin(), scale.end());
        scale.erase(std::unique(scale.begin(), scale.end()), scale.end()); // the middle reads 0 twice
        ASSERT_EQ(scale.size(), c.labels.size()) << c.display;
        for (std::size_t i = 0; i < scale.size(); ++i) {
            EXPECT_EQ(scale[i].second, c.labels[i]) << c.display << " line " << i;
            EXPECT_EQ(scale[i].first, kMiddle + (static_cast<int>(i) - 5) * kHeight / 10 - 7) << c.display;
        }
        // 401 has its zero line in the middle; 424 keeps the frame of the other quick info charts (ticks here).
        const auto lines = only<LineRecord>();
        const bool zeroLine = std::any_of(lines.begin(), lines.end(), [](const LineRecord& l) {
            return l.from == Point{kLeft, kMiddle} && l.to == Point{kLeft + kWidth, kMiddle};
        });
        const bool baseLine = std::any_of(lines.begin(), lines.end(), [](const LineRecord& l) {
            return l.from == Point{kLeft, kBase} && l.to == Point{kLeft + kWidth, kBase};
        });
        EXPECT_EQ(zeroLine, c.signedFrame) << c.display;
        EXPECT_EQ(baseLine, !c.signedFrame) << c.display;
    }
}

TEST_F(ChartEngine, GridLinesOrTicksMarkTheScale) {
    values({10});
    draw(420, kBars, true);
    std::vector<LineRecord> grid;
    for (const LineRecord& l : only<LineRecord>())
        if (l.from.y == l.to.y && l.from.y != kBase)
            grid.push_back(l);
    ASSERT_EQ(grid.size(), 10u);
    EXPECT_EQ(grid[3].from, (Point{kLeft, kTop + 3 * kHeight / 10}));
    EXPECT_EQ(grid[3].to, (Point{kLeft + kWidth, kTop + 3 * kHeight / 10}));

    draw(420, kBars, false);
    std::vector<LineRecord> ticks;
    for (const LineRecord& l : only<LineRecord>())
        if (l.from.y == l.to.y && l.from.y != kBase)
            ticks.push_back(l);
    ASSERT_EQ(ticks.size(), 10u);
    EXPECT_EQ(ticks[3].from, (Point{kLeft - 5, kTop + 3 * kHeight / 10}));
    EXPECT_EQ(ticks[3].to, (Point{kLeft + 5, kTop + 3 * kHeight / 10}));
}

TEST_F(ChartEngine, NumbersWithoutAChartShowOnlyTheBackground) {
    values({10, 20});
    for (int display : {0, 403, 419, 430}) {
        draw(display, kBars);
        EXPECT_TRUE(only<LineRecord>().empty()) << display;
        EXPECT_TRUE(only<TextRecord>().empty()) << display;
        // The whole list is compared, so a third shape would fail the test. The first is the strip
        // behind the title, the second the ground below it.
        EXPECT_EQ(
            only<ShapeRecord>(),
            (std::vector<ShapeRecord>{{ShapeKind::Rectangle, {0, 0, 1000, 60}, kOutlinePen, {false, ui::kBrushE}},
                                      {ShapeKind::Rectangle, {0, 60, 1000, 600}, kOutlinePen, {false, ui::kBrushL}}}))
            << display;
    }
    // draw() leaves this setting alone, so it still holds for the next call. Entry 1 is the ground
    // below the title strip.
    ui::program().settings.dialogBackground = 0;
    draw(420, kBars);
    EXPECT_EQ(only<ShapeRecord>()[1].brush.color, ui::kBrushB) << "no coloured ground without dialog backgrounds";
}

// The bars of the three bar kinds for a few sets of values: their count, places and heights over the base.
TEST_F(ChartEngine, BarsStandOnTheBaseLineAtTheirHeight) {
    // top is the scale's top value expected for the set: 149 gives 250, 75 gives 200, and 12.5
    // gives 150, which also holds with no value at all. It turns values into pixels below, as in
    // 12.5 * 420 / 150 = 35.
    struct Case {
        const char* name;
        std::vector<float> values;
        int top;
    };
    const std::vector<Case> cases = {
        {"all positive", {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 149, 1}, 250},
        {"all equal", std::vector<float>(16, 75), 200},
        {"fewer than 16", {5, 0, 12.5F}, 150},
        {"all zero", {}, 150},
    };
    for (int kind : {kBars, kBars3d, kCylinders}) {
        for (const Case& c : cases) {
            chartData() = ChartData{};
            std::copy(c.values.begin(), c.values.end(), chartData().values.begin());
            draw(420, kind);
            const std::vector<ShapeRecord> front = bars();
            // A value of 0 gets no bar, so front can have fewer entries than there are slots and
            // needs an index of its own.
            const auto valued = static_cast<std::size_t>(
                std::count_if(c.values.begin(), c.values.end(), [](float v) { return v != 0; }));
            ASSERT_EQ(front.size(), valued) << c.name << " kind " << kind;
            std::size_t bar = 0;
            for (std::size_t i = 0; i < c.values.size(); ++i) {
                if (c.values[i] == 0)
                    continue;
                const int slot = static_cast<int>(i);
                const int height = static_cast<int>(double{c.values[i]} * kHeight / c.top);
                // The last bar's side face of the 3D kinds would reach past the plot: that bar ends earlier.
                const int faces = kind == kBars ? 0 : kWidth / 60;
                // Slot 0 runs from 100 + int(10.6) = 110 to 142. Slot 15 would end at 100 + 42 +
                // 796 = 938; with faces of 850 / 60 = 14 pixels the limit is 950 - 14 = 936, so
                // that bar loses 2 pixels.
                const int right = std::min(kLeft + kWidth / 20 + slot * kWidth / 16, kLeft + kWidth - faces);
                EXPECT_EQ(front[bar].rect, (Rect{kLeft + static_cast<int>((slot + 0.2) * kWidth / 16), kBase - height,
                                                 right, kBase}))
                    << c.name << " kind " << kind << " slot " << slot;
                EXPECT_EQ(front[bar].brush.color, ui::kBrushB);
                ++bar;
            }
            // A 3D bar has a side and a top polygon. A cylinder has one polygon and an ellipse at
            // its end.
            const std::size_t polygons = only<PolygonRecord>().size();
            const std::size_t ellipses = shapes(ShapeKind::Ellipse, {ui::kBrushB, ui::kBrushC}).size();
            EXPECT_EQ(polygons, kind == kBars3d ? 2 * valued : kind == kCylinders ? valued : 0) << c.name;
            EXPECT_EQ(ellipses, kind == kCylinders ? valued : 0) << c.name;
        }
    }
}

TEST_F(ChartEngine, ValuesBeyondTheScaleReachPastThePlot) {
    // The first bar's top lies at 510 - 1049 = -539, above the surface. For 3e38F the height in
    // pixels does not fit an int, so the test asks just that this bar ends higher than the first
    // and leaves the exact limit open.
    values({250000, 3e38F});
    draw(420, kBars);
    ASSERT_EQ(bars().size(), 2u);
    // From 100000 on the top is 100050: the bar is more than twice the plot's height.
    EXPECT_EQ(bars()[0].rect.top, kBase - static_cast<int>(250000.0 * kHeight / 100050));
    EXPECT_LT(bars()[1].rect.top, bars()[0].rect.top);
}

TEST_F(ChartEngine, FallsHangBelowTheZeroLine) {
    // The quick info's absolute differences: 30 down and 30 up, on the count rule (top 60).
    values({30, 30});
    chartData().directions[0] = '-';
    chartData().directions[1] = '+';
    // Zero lies in the middle, so half the plot carries the full scale: 30 * 420 / 60 / 2 = 105
    // pixels. The fall covers 300 to 405 and the rise 195 to 300. The faces reach dx = 14 to the
    // right and dy = 14 up.
    const int h = static_cast<int>(30 * kHeight / 60.0 / 2);
    const int dx = kWidth / 60;
    const int dy = kHeight / 30;

    draw(424, kBars3d);
    const std::vector<ShapeRecord> front = bars();
    ASSERT_EQ(front.size(), 2u);
    EXPECT_EQ(front[0].rect.top, kMiddle);
    EXPECT_EQ(front[0].rect.bottom, kMiddle + h);
    EXPECT_EQ(front[0].brush.color, ui::kBrushC);
    EXPECT_EQ(front[1].rect.bottom, kMiddle);
    EXPECT_EQ(front[1].rect.top, kMiddle - h);
    EXPECT_EQ(front[1].brush.color, ui::kBrushB);
    // The falling bar's side face runs down with it; its top face lies at the zero line.
    const int right = front[0].rect.right;
    const int left = front[0].rect.left;
    const std::vector<PolygonRecord> faces = only<PolygonRecord>();
    ASSERT_EQ(faces.size(), 4u);
    // Faces come bar by bar, side before top, and the order of the corners counts in the
    // comparison. The side's lower edge rises from 405 at the front to 391 at the back.
    EXPECT_EQ(faces[0].points,
              (std::vector<Point>{
                  {right, kMiddle}, {right + dx, kMiddle - dy}, {right + dx, kMiddle + h - dy}, {right, kMiddle + h}}));
    EXPECT_EQ(
        faces[1].points,
        (std::vector<Point>{{left, kMiddle}, {left + dx, kMiddle - dy}, {right + dx, kMiddle - dy}, {right, kMiddle}}));
    EXPECT_EQ(faces[0].brush.color, ui::kBrushC);

    // Cylinders end in an ellipse: at the lower end of a fall, at the upper end of a rise.
    draw(424, kCylinders);
    // left and right still come from the 3D drawing, which works because both kinds put slot 0 in
    // the same place. The ellipse is dy high around the bar's end: 398 to 412 for the fall, 188 to
    // 202 for the rise.
    const std::vector<ShapeRecord> ends = shapes(ShapeKind::Ellipse, {ui::kBrushB, ui::kBrushC});
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].rect, (Rect{left, kMiddle + h - dy / 2, right + dx, kMiddle + h + dy / 2}));
    const int upRight = bars()[1].rect.right;
    EXPECT_EQ(ends[1].rect, (Rect{bars()[1].rect.left, kMiddle - h - dy / 2, upRight + dx, kMiddle - h + dy / 2}));
}

TEST_F(ChartEngine, LineRunsFromTheFirstToTheLastValueAndCarriesOverZeros) {
    values({0, 5, 0, 7, 0});
    // The top is 150, so 5 stands 14 and 7 stands int(19.6) = 19 pixels above the base. The line
    // begins at slot 1 and ends at slot 3; the zero in slot 2 repeats the 5, while the zeros at
    // both ends add no part.
    const int h5 = static_cast<int>(5 * kHeight / 150.0);
    const int h7 = static_cast<int>(7 * kHeight / 150.0);
    draw(420, kLine);
    EXPECT_EQ(linesWith(ui::kPen1),
              (std::vector<LineRecord>{{{centre(1), kBase - h5}, {centre(2), kBase - h5}, ui::kPen1},
                                       {{centre(2), kBase - h5}, {centre(3), kBase - h7}, ui::kPen1}}));
    EXPECT_TRUE(bars().empty());

    // A part that ends below the base line is drawn with the red pen.
    chartData() = ChartData{};
    values({5, 5});
    chartData().directions[1] = '-';
    draw(425, kLine);
    // With a top of 30, half the plot gives 5 * 420 / 30 / 2 = 35 pixels, so the line falls from
    // 265 to 335.
    const int h = static_cast<int>(5 * kHeight / 30.0 / 2);
    EXPECT_EQ(linesWith(ui::kPen2),
              (std::vector<LineRecord>{{{centre(0), kMiddle - h}, {centre(1), kMiddle + h}, ui::kPen2}}));

    chartData() = ChartData{};
    draw(420, kLine);
    EXPECT_TRUE(linesWith(ui::kPen1).empty());
    EXPECT_TRUE(linesWith(ui::kPen2).empty());
}

TEST_F(ChartEngine, AreaClosesAlongTheBaseUnderTheFirstAndLastValue) {
    values({0, 5, 0, 7, 0});
    const int h5 = static_cast<int>(5 * kHeight / 150.0);
    const int h7 = static_cast<int>(7 * kHeight / 150.0);
    draw(420, kArea);
    const std::vector<PolygonRecord> polygons = only<PolygonRecord>();
    ASSERT_EQ(polygons.size(), 1u);
    // The zero in slot 0 gives a point 1 pixel above the base, at 509, while the zero after the
    // last value gives none. The outline then returns along 510 from slot 3 to slot 1.
    EXPECT_EQ(polygons[0].points, (std::vector<Point>{{centre(0), kBase - 1},
                                                      {centre(1), kBase - h5},
                                                      {centre(2), kBase - h5},
                                                      {centre(3), kBase - h7},
                                                      {centre(3), kBase},
                                                      {centre(1), kBase}}));
    EXPECT_EQ(polygons[0].brush.color, ui::kBrushG);
    EXPECT_EQ(polygons[0].pen, ui::kPen3);

    // Falls reach below the base line.
    chartData() = ChartData{};
    values({4, 4});
    chartData().directions[1] = '-';
    draw(424, kArea);
    const int h = static_cast<int>(4 * kHeight / 30.0 / 2);
    ASSERT_EQ(only<PolygonRecord>().size(), 1u);
    EXPECT_EQ(only<PolygonRecord>()[0].points[1], (Point{centre(1), kMiddle + h}));

    chartData() = ChartData{};
    draw(420, kArea);
    EXPECT_TRUE(only<PolygonRecord>().empty());
}

TEST_F(ChartEngine, CategoryLabelsStandUnderTheirSlots) {
    struct Case {
        int display;
        std::size_t count;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {400, 16, "21", "36"}, // from the price overview's top line on
        {416, 15, "b", "IK"},  // the sign codes; slot 15 has none
        {417, 31, "1", "31"},  {418, 12, "1", "12"}, {423, 16, "1", "16"},
    };
    // Among these cases it shifts the numbering of display 400, where slot 0 reads 21; display 423
    // still starts at 1.
    chartData().startRow = 20;
    for (const Case& c : cases) {
        draw(c.display, kBars);
        std::vector<TextRecord> labels;
        for (const TextRecord& t : only<TextRecord>())
            if (t.y == kBase + 5)
                labels.push_back(t);
        ASSERT_EQ(labels.size(), c.count) << c.display;
        EXPECT_EQ(labels.front().text, c.first) << c.display;
        EXPECT_EQ(labels.back().text, c.last) << c.display;
        // The year chart has 366 days but 12 labels, one a month, so its first label is centred at
        // 100 + int(35.4) = 135.
        const int slots = c.display == 417 ? 31 : c.display == 418 ? 12 : 16;
        EXPECT_EQ(labels.front().x, centre(0, slots)) << c.display;
        EXPECT_EQ(labels.front().hAlign, platform::HAlign::Center) << c.display;
    }
}

TEST_F(ChartEngine, MonthAndYearChartsDrawEveryDay) {
    chartData().values[31] = 100; // a month priced only on the 31st is scaled like any other day
    draw(417, kBars);
    // Values are indexed by day, starting at 1, so day 31 is drawn in slot 30. The bar runs from
    // 100 + int(828.06) = 928 to 100 + 21 + 822 = 943.
    ASSERT_EQ(bars().size(), 1u);
    EXPECT_EQ(bars()[0].rect.left, kLeft + static_cast<int>(30.2 * kWidth / 31));
    EXPECT_EQ(bars()[0].rect.top, kBase - static_cast<int>(100 * kHeight / 250.0));
    EXPECT_EQ(bars()[0].rect.right, kLeft + kWidth / 40 + 30 * kWidth / 31);

    chartData() = ChartData{};
    // Index 60 belongs to 29 February, which puts 31 December at 366. Bars come out in day order,
    // not in the order written here, so bars()[0] is the one at index 60.
    chartData().values[366] = 100; // 31 December
    chartData().values[60] = 50;   // 29 February
    draw(418, kBars);
    ASSERT_EQ(bars().size(), 2u);
    EXPECT_EQ(bars()[0].rect.left, kLeft + static_cast<int>(59.2 * kWidth / 366));
    EXPECT_EQ(bars()[1].rect.left, kLeft + static_cast<int>(365.2 * kWidth / 366));
    EXPECT_EQ(bars()[1].rect.right, kLeft + kWidth / 366 + 365 * kWidth / 366);

    // Bars narrower than 2 pixels are drawn 3 pixels wide: a plot 510 wide leaves 1 pixel a day. The last one
    // still ends at the plot's right edge.
    draw(418, kBars, true, Target::window, TablePlacement::none, {600, 600});
    // The plot starts at 60 and the first bar ends at 60 + 3 + 82 = 145. The last would end at 60
    // + 3 + 508 = 571 and is cut to 570.
    EXPECT_EQ(bars()[0].rect.right, 60 + 3 + 59 * 510 / 366);
    EXPECT_EQ(bars()[1].rect.right, 60 + 510);
}

// Every bar, face and point of every kind lies inside the plot, left to right, on any window size.
TEST_F(ChartEngine, EveryChartStaysInsideItsPlot) {
    // The remainder plus 1 runs from 1 to 7, so no day is 0 and no bar is skipped.
    for (int i = 1; i <= 366; ++i)
        chartData().values[static_cast<std::size_t>(i)] = static_cast<float>(i % 7 + 1);
    // In the year chart these widths leave 0, 1, 2 and 4 whole pixels a day: 255, 510, 850 and
    // 1629 over 366. That covers the widened bars as well as plots that do not divide evenly.
    for (const platform::Size size : {platform::Size{300, 200}, platform::Size{600, 600}, kSurface,
                                      platform::Size{1917, 1000}}) {
        for (int display : {417, 418, 420}) {
            for (int kind : {kBars, kBars3d, kCylinders, kLine, kArea}) {
                draw(display, kind, false, Target::window, TablePlacement::none, size);
                const int left = static_cast<int>(size.width * 0.1);
                const int right = left + static_cast<int>(size.width * 0.85);
                const auto inside = [&](int x) { return x >= left && x <= right; };
                const std::string what = std::to_string(size.width) + " display " + std::to_string(display) +
                                         " kind " + std::to_string(kind);
                for (const ShapeRecord& shape : shapes(ShapeKind::Rectangle, {ui::kBrushB, ui::kBrushC}))
                    EXPECT_TRUE(inside(shape.rect.left) && inside(shape.rect.right)) << what;
                for (const ShapeRecord& shape : shapes(ShapeKind::Ellipse, {ui::kBrushB, ui::kBrushC}))
                    EXPECT_TRUE(inside(shape.rect.left) && inside(shape.rect.right)) << what;
                for (const PolygonRecord& polygon : only<PolygonRecord>())
                    for (const Point& p : polygon.points)
                        EXPECT_TRUE(inside(p.x)) << what << " x " << p.x;
            }
        }
    }
}

TEST_F(ChartEngine, TitleOnTheWindowAndOnThePrinter) {
    chartData().positionName = "Alpha AG";
    draw(410, kBars);
    ASSERT_TRUE(text("Alpha AG"));
    EXPECT_EQ(text("Alpha AG")->x, kLeft);
    EXPECT_EQ(text("Alpha AG")->y, 12);
    EXPECT_EQ(text("Alpha AG")->font, ui::kBannerFont);
    const std::string period = "Zeitraum:  01.01.1980 -  31.12.2079 - Höchstwerte";
    ASSERT_TRUE(text(period));
    EXPECT_EQ(text(period)->y, 42);
    EXPECT_EQ(text(period)->font, ui::kStatusFont);

    // The printer: font roles scaled by the print scale, no coloured background, pens as wide as the scale.
    ui::program().printerScale = 3;
    draw(410, kBars, true, Target::printer);
    // Font 1 is for the title, 2 for the period and 3 for the labels. Heights are multiplied by
    // the printer scale of 3, while the weight is taken over unchanged.
    const core::FontRecord& heading = ui::program().settings.fonts[1];
    ASSERT_TRUE(text("Alpha AG"));
    EXPECT_EQ(text("Alpha AG")->y, 30);
    EXPECT_EQ(text("Alpha AG")->font.height, heading.height * 3);
    EXPECT_EQ(text(period)->y, 48);
    EXPECT_EQ(text(period)->font.weight, ui::program().settings.fonts[2].weight);
    EXPECT_EQ(text("1")->font.height, ui::program().settings.fonts[3].height * 3);
    // On the window kBrushE fills the strip behind the title, so its absence means that the strip
    // is not painted on paper.
    for (const ShapeRecord& shape : only<ShapeRecord>())
        EXPECT_NE(shape.brush.color, ui::kBrushE);
    EXPECT_EQ(only<LineRecord>().front().pen.width, 3);
}

TEST_F(ChartEngine, ValueTableLiesOverTheChartWhereItWasAskedFor) {
    values({12.5F, 3});
    chartData().labels[0] = "Alpha";
    // The table font of the recording surface is 10 pixels high and 6 wide.
    const int th = 10;
    const int cw = 6;
    struct Case {
        TablePlacement placement;
        int x0;
        Rect box;
        int lineEnd;
    };
    const Case cases[] = {
        {TablePlacement::justShown, kLeft + kWidth / 3, {383, kTop + 2, 908, kTop + 20 * th}, 913},
        {TablePlacement::repainted, kLeft + kWidth / 10, {185, 86, 730, kTop + 20 * th + 84}, 735},
    };
    for (const Case& c : cases) {
        draw(420, kBars, true, Target::window, c.placement);
        const std::vector<ShapeRecord> boxes = shapes(ShapeKind::Rectangle, {ui::kHeaderBrush, ui::kBrushF});
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].rect, c.box);
        EXPECT_EQ(boxes[0].brush.color, ui::kHeaderBrush);
        EXPECT_EQ(boxes[1].rect, (Rect{c.box.left + 5, c.box.top + 3, c.box.right + 5, c.box.bottom + 5}));
        ASSERT_TRUE(text("Ergebnis"));
        EXPECT_EQ(text("Ergebnis")->x, c.x0 + 26 * cw);
        EXPECT_EQ(text("Ergebnis")->y, kTop + th + 5);
        EXPECT_EQ(text("Ergebnis")->font, ui::kSmallFont);
        ASSERT_TRUE(text("Alpha"));
        EXPECT_EQ(text("Alpha")->x, c.x0 + 8 * cw);
        EXPECT_EQ(text("Alpha")->y, kTop + 3 * th + 5);
        ASSERT_TRUE(text("___12.50"));
        EXPECT_EQ(text("___12.50")->x, c.x0 + 26 * cw);
        const std::vector<LineRecord> rules = linesWith(kOutlinePen);
        EXPECT_TRUE(std::any_of(rules.begin(), rules.end(), [&](const LineRecord& l) {
            return l.from == Point{c.x0 + 5, kTop + 3 * th} && l.to == Point{c.lineEnd, kTop + 3 * th};
        })) << "rule under the headings";
    }
    // The price overview's table is framed in dark red.
    chartData().overviewRows = {{10, 9, '+', 1, 11.1F}};
    draw(400, kBars, true, Target::window, TablePlacement::repainted);
    EXPECT_EQ(shapes(ShapeKind::Rectangle, {ui::kBrushC}).back().rect, (Rect{185, 86, 730, kTop + 20 * th + 84}));
}

TEST_F(ChartEngine, MonthTableRowsFollowEachOtherInsideTheBox) {
    // Days 5 and 9 take two rows in succession, so days without a value leave no gap. Repainted,
    // the rows move down by 420 / 5 = 84, to 94 and 104.
    chartData().values[5] = 10;
    chartData().dayTexts[5] = "05.03.95";
    chartData().values[9] = 11;
    chartData().dayTexts[9] = "09.03.95";
    for (TablePlacement placement : {TablePlacement::justShown, TablePlacement::repainted}) {
        draw(417, kBars, true, Target::window, placement);
        const int offset = placement == TablePlacement::repainted ? kHeight / 5 : 0;
        ASSERT_TRUE(text("05.03.95"));
        EXPECT_EQ(text("05.03.95")->y, offset + 10);
        EXPECT_EQ(text("09.03.95")->y, offset + 20);
        EXPECT_FALSE(text("Nr."));
    }
}

TEST_F(ChartEngine, YearChartHasNoValueTableButAYearTable) {
    chartData().values[59] = 1.5F;
    chartData().dayTexts[59] = "28.02.95";
    chartData().values[61] = 2.25F;
    chartData().dayTexts[61] = "01.03.95";
    // A table is asked for here and must not appear: the year has its own, drawn by a separate
    // call.
    draw(418, kBars, true, Target::window, TablePlacement::repainted);
    EXPECT_FALSE(text("1.50"));

    // The table spreads over a wider area: left 30, 960 wide, 474 high; 80 pixels a month, 15 a day.
    ui::program().chartDisplay = 418;
    surface_.clear();
    drawYearTable(surface_, chartArea(kSurface.width, kSurface.height), Target::window);
    EXPECT_EQ(shapes(ShapeKind::Rectangle, {ui::kHeaderBrush})[0].rect, (Rect{3, kTop - 23, 45 + 960, kTop + 474}));
    EXPECT_EQ(shapes(ShapeKind::Rectangle, {ui::kBrushF})[0].rect, (Rect{45, kTop, 45 + 960, kTop + 474}));
    ASSERT_TRUE(text("1.50"));
    // A column is a month and a row a day: index 59 is 28 February, giving 45 + 80 = 125 and 90 +
    // 27 * 15 = 495. Index 61 is 1 March, in the first row of the next column.
    EXPECT_EQ(text("1.50")->x, 45 + 80);
    EXPECT_EQ(text("1.50")->y, kTop + 27 * 15);
    ASSERT_TRUE(text("2.25"));
    EXPECT_EQ(text("2.25")->x, 45 + 2 * 80);
    EXPECT_EQ(text("2.25")->y, kTop);
    ASSERT_TRUE(text("3/95"));
    // The heading of the third column stands 474 / 22 = 21 pixels above the table, at 69, and its
    // x is 30 + 172 + 2 = 204.
    EXPECT_EQ(text("3/95")->x, 30 + static_cast<int>(2.15 * 80) + 2);
    EXPECT_EQ(text("3/95")->y, kTop - 474 / 22);
    ASSERT_TRUE(text("31"));
    EXPECT_EQ(text("31")->x, 10);
    EXPECT_EQ(text("31")->y, kTop + 30 * 15);
}

} // namespace
} // namespace charts
