/*
 * Draws through QPainterSurface on small images, and once on a PDF page, and compares pixels with
 * exact colours; the font tests measure what toQFont returns. paint() runs a drawing callback on a
 * white image and gives back the finished picture, which at() and countPixels() then read. Text
 * sizes are measured inside the callback, with the font already selected, and carried out by
 * reference, so the expected boxes follow the face in use. The expected families and sizes depend
 * on the set of fonts that the test run pins.
 */
#include "platform/qt/font_mapping.h"
#include "platform/qt/qpainter_surface.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace platform;
using platform::qt::QPainterSurface;

namespace {

// The same white as the ground that paint() lays down, so a pixel of this colour is taken as
// untouched.
const Color kWhite{255, 255, 255};
const Color kRed{200, 0, 0};
const Color kBlue{0, 0, 128};

// Draws on a white image through a fresh surface and hands back the result.
QImage paint(int width, int height, const std::function<void(Surface&)>& draw) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        // The surface works through the painter, so its scope closes before painter.end(), and the
        // painter in turn ends before the image is handed back.
        QPainterSurface surface(painter);
        draw(surface);
    }
    painter.end();
    return image;
}

Color at(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
            static_cast<std::uint8_t>(qBlue(p))};
}

// Counts exact matches; pixels blended by smoothing, as at the edge of a glyph, are left out.
int countPixels(const QImage& image, Color c) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += at(image, x, y) == c;
    return n;
}

} // namespace

TEST(QPainterSurface, RectangleFillsInsideAndOutlinesAlongExclusiveEdges) {
    const QImage image = paint(20, 20, [](Surface& s) {
        s.selectBrush({false, kRed});
        s.selectPen({PenStyle::Solid, 1, kBlue});
        // The right and bottom edges are exclusive: the shape covers x 2 to 11 and y 3 to 9. The
        // outline takes the outermost pixels, which leaves x 3 to 10 and y 4 to 8 for the fill, 8
        // * 5 = 40 pixels.
        s.rectangle({2, 3, 12, 10});
    });
    struct Case {
        int x, y;
        Color expected;
    };
    const Case cases[] = {
        {2, 3, kBlue},   {11, 9, kBlue},  {2, 9, kBlue},  {11, 3, kBlue}, // corners on the outline
        {12, 5, kWhite}, {5, 10, kWhite}, {1, 5, kWhite}, {5, 2, kWhite}, // exclusive right/bottom
        {3, 4, kRed},    {10, 8, kRed},                                   // inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(at(image, c.x, c.y), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(countPixels(image, kRed), 8 * 5);
}

TEST(QPainterSurface, NullPenAndNullBrushLeaveTheirPartUndrawn) {
    const QImage filledOnly = paint(10, 10, [](Surface& s) {
        s.selectPen({PenStyle::Null, 1, kBlue});
        s.selectBrush({false, kRed});
        s.rectangle({0, 0, 4, 4});
    });
    // Without a pen the fill reaches the edge of the rectangle, 4 * 4 = 16 pixels; an outline
    // would have left 2 * 2.
    EXPECT_EQ(countPixels(filledOnly, kRed), 16);
    EXPECT_EQ(countPixels(filledOnly, kBlue), 0);

    const QImage outlineOnly = paint(10, 10, [](Surface& s) {
        // The leading true makes this a null brush, so its red must not show. No pen is selected,
        // and the black corner checked below comes from the one a fresh surface starts with.
        s.selectBrush({true, kRed});
        s.rectangle({0, 0, 4, 4});
    });
    EXPECT_EQ(countPixels(outlineOnly, kRed), 0);
    EXPECT_EQ(at(outlineOnly, 0, 0), (Color{0, 0, 0}));
    EXPECT_EQ(at(outlineOnly, 1, 1), kWhite);
}

TEST(QPainterSurface, SelectReturnsThePreviousObject) {
    paint(4, 4, [](Surface& s) {
        const PenSpec pen{PenStyle::Dash, 2, kRed};
        const BrushSpec brush{false, kBlue};
        const FontSpec font{"Helv", 20, 0, 700, true, false};
        // The first call hands out the surface's initial pen; putting that back must return the
        // pen just selected, equal in every field. Brush and font follow the same pattern.
        const PenSpec firstPen = s.selectPen(pen);
        EXPECT_EQ(s.selectPen(firstPen), pen);
        const BrushSpec firstBrush = s.selectBrush(brush);
        EXPECT_EQ(s.selectBrush(firstBrush), brush);
        const FontSpec firstFont = s.selectFont(font);
        EXPECT_EQ(s.selectFont(firstFont), font);
    });
}

TEST(QPainterSurface, PolygonUsesAlternateFill) {
    // A square drawn twice around: the inner square is crossed twice and stays a hole.
    const QImage image = paint(40, 40, [](Surface& s) {
        s.selectPen({PenStyle::Null, 1, {}});
        s.selectBrush({false, kRed});
        // Both squares run in the same direction, so a winding fill would colour the inner one
        // too. With alternate fill a line from (15, 15) to the outside crosses two edges, an even
        // number, and the point stays empty; from (5, 5) it crosses one. The link between the
        // squares is drawn there and back and cancels out.
        s.polygon({{0, 0}, {30, 0}, {30, 30}, {0, 30}, {0, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}});
    });
    EXPECT_EQ(at(image, 5, 5), kRed);
    EXPECT_EQ(at(image, 25, 25), kRed);
    EXPECT_EQ(at(image, 15, 15), kWhite);
    EXPECT_EQ(at(image, 35, 35), kWhite);
}

TEST(QPainterSurface, OpaqueTextFillsItsBoxTransparentDoesNot) {
    const Color background{250, 0, 0};
    for (const auto mode : {BackgroundMode::Opaque, BackgroundMode::Transparent}) {
        Size extent;
        const QImage image = paint(200, 60, [&](Surface& s) {
            s.selectFont({"Helv", 20, 0, 400, false, false});
            s.setBackgroundColor(background);
            s.setBackgroundMode(mode);
            s.setTextAlign(HAlign::Left, VAlign::Top);
            extent = s.textExtent("Wg");
            s.textOut(10, 10, "Wg");
        });
        // In transparent mode the upper and lower bounds are both 0, so no background pixel may
        // appear. In opaque mode at least a third of the box has to stay free of glyphs.
        const int expected = mode == BackgroundMode::Opaque ? extent.width * extent.height : 0;
        // Glyph pixels cover part of the box; the rest shows the background colour exactly.
        EXPECT_LE(countPixels(image, background), expected);
        EXPECT_GE(countPixels(image, background), expected / 3);
        // The four probes lie one pixel outside the box, to the left, right, above and below.
        EXPECT_NE(at(image, 9, 15), background);
        EXPECT_NE(at(image, 10 + extent.width, 15), background);
        EXPECT_NE(at(image, 12, 9), background);
        EXPECT_NE(at(image, 12, 10 + extent.height), background);
        EXPECT_EQ(extent.height, 20);
    }
}

TEST(QPainterSurface, TextAlignmentPlacesTheBoxAroundTheReferencePoint) {
    const Color background{0, 200, 0};
    struct Case {
        HAlign h;
        VAlign v;
        // A top of -2 is a marker and not a multiple: it stands for one ascent above the reference
        // point.
        int left, top; // box corner relative to the reference point, in units of width / height / ascent
    };
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0, 0},
        {HAlign::Right, VAlign::Top, -1, 0},
        {HAlign::Right, VAlign::Bottom, -1, -1},
        {HAlign::Left, VAlign::Baseline, 0, -2},
    };
    for (const Case& c : cases) {
        Size extent;
        TextMetrics metrics;
        const QImage image = paint(300, 120, [&](Surface& s) {
            s.selectFont({"Roman", 30, 0, 400, false, false});
            s.setBackgroundColor(background);
            s.setBackgroundMode(BackgroundMode::Opaque);
            s.setTextAlign(c.h, c.v);
            extent = s.textExtent("x");
            metrics = s.textMetrics();
            s.textOut(150, 60, "x");
        });
        // For right and bottom alignment the box starts at 150 - width and 60 - height, so its
        // last pixel is (149, 59) and the reference point itself lies just outside.
        const int left = 150 + c.left * extent.width;
        const int top = 60 + (c.top == -2 ? -metrics.ascent : c.top * extent.height);
        EXPECT_EQ(at(image, left, top), background) << int(c.h) << int(c.v);
        EXPECT_EQ(at(image, left + extent.width - 1, top + extent.height - 1), background);
        EXPECT_NE(at(image, left - 1, top), background);
        EXPECT_NE(at(image, left, top - 1), background);
        EXPECT_NE(at(image, left + extent.width, top + extent.height - 1), background);
        EXPECT_NE(at(image, left, top + extent.height), background);
    }
}

TEST(QPainterSurface, BitmapIsCopiedPixelForPixel) {
    // Six pixels, row by row from the top: (1, 1) is index 1 * 3 + 1 = 4, the colour {4, 5, 6}.
    // The differing colours would reveal swapped rows or columns.
    Bitmap bitmap{3, 2, {kRed, kBlue, kWhite, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, "tile"};
    const QImage image = paint(10, 10, [&](Surface& s) {
        s.drawBitmap(4, 5, bitmap);
        s.drawBitmap(0, 0, bitmap);
    });
    for (const Point origin : {Point{4, 5}, Point{0, 0}})
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(at(image, origin.x + x, origin.y + y), bitmap.pixels[y * 3 + x]);
    EXPECT_EQ(at(image, 7, 5), kWhite);
}

TEST(QPainterSurface, ReportsDeviceSizeAndResolution) {
    QImage image(123, 45, QImage::Format_RGB32);
    // 3937 dots per metre are 99.9998 per inch and 7874 are 199.9996, so the resolution has to be
    // rounded; cutting off would give 99 and 199. The two axes differ so that a swap shows.
    image.setDotsPerMeterX(3937); // 100 dpi
    image.setDotsPerMeterY(7874);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    EXPECT_EQ(surface.deviceSize(), (Size{123, 45}));
    EXPECT_EQ(surface.resolution(), (Size{100, 200}));
}

TEST(FontMapping, TestsSeeExactlyTheDeclaredFonts) {
    ASSERT_NE(std::getenv("FONTCONFIG_FILE"), nullptr) << "run through ctest, which pins the fonts";
    std::vector<std::string> declared;
    for (const QString& family : QStringLiteral(TICKORA_DECLARED_FONTS).split(u'|'))
        declared.push_back(family.toStdString());
    std::vector<std::string> seen = platform::qt::familyNames(QFontDatabase::families());
    // Qt adds the generic names as aliases of installed faces.
    std::erase_if(
        seen, [](const std::string& name) { return name == "Sans Serif" || name == "Serif" || name == "Monospace"; });
    // The order of families carries no meaning here, so both lists are sorted and compared as
    // sets.
    std::ranges::sort(declared);
    std::ranges::sort(seen);
    EXPECT_EQ(seen, declared);
}

TEST(FontMapping, OldFacesFindTheIntendedFamilies) {
    struct Case {
        const char* face;
        QString family;
    };
    const Case cases[] = {{"Roman", "Liberation Serif"}, {"Helv", "Liberation Sans"}, {"Terminal", "DejaVu Sans Mono"}};
    for (const Case& c : cases) {
        const QFont font = platform::qt::toQFont({c.face, 14, 0, 400, false, false});
        // QFontInfo names the face that was really matched, whereas the QFont itself would just
        // repeat the family asked for.
        EXPECT_EQ(QFontInfo(font).family(), c.family) << c.face;
    }
}

TEST(FontMapping, CellHeightWeightAndWidthAreHonoured) {
    const FontSpec wantedFonts[] = {
        {"Roman", 20, 15, 900, true, false}, // banner
        {"Roman", 14, 8, 900, true, false},  // status
        {"Terminal", 10, 6, 700, true, false}, {"Helv", 40, 10, 400, false, true}, {"Helv", 40, 30, 400, false, false},
    };
    for (const FontSpec& wanted : wantedFonts) {
        const QFont font = platform::qt::toQFont(wanted);
        const QFontMetrics metrics(font);
        // Some faces jump over a height; the fit never lays out taller than asked.
        EXPECT_LE(metrics.height(), wanted.height) << wanted.face << wanted.height;
        EXPECT_GE(metrics.height(), wanted.height - 1) << wanted.face << wanted.height;
        // The tolerance grows with the width in whole numbers: 1 for a width of 8, 2 for 15 and 4
        // for 30.
        EXPECT_NEAR(metrics.averageCharWidth(), wanted.width, 1 + wanted.width / 10) << wanted.face << wanted.height;
        EXPECT_EQ(font.weight(), wanted.weight);
        EXPECT_EQ(font.italic(), wanted.italic);
        EXPECT_EQ(font.underline(), wanted.underline);
    }
    // A height of 0 asks for no particular size and must give the default cell height.
    EXPECT_EQ(QFontMetrics(platform::qt::toQFont({"Helv", 0, 0, 400, false, false})).height(),
              platform::qt::kDefaultCellHeight);
}

TEST(QPainterSurface, DrawsOnAPrinterPageInPrinterPixels) {
    const QString file = QDir::temp().filePath("tickora_qt_surface_print.pdf");
    QFile::remove(file);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QPainter painter(&printer);
    {
        QPainterSurface surface(painter);
        EXPECT_EQ(surface.resolution(), (Size{printer.resolution(), printer.resolution()}));
        EXPECT_GT(surface.deviceSize().width, 7 * printer.resolution()); // A4 or Letter inside the margins
        surface.selectFont({"Helv", 100, 0, 400, false, false});
        // resolution() is in pixels per inch, so the text starts one inch from the left and one
        // from the top of the printable area.
        surface.textOut(surface.resolution().width, surface.resolution().height, "Kursübersicht");
    }
    // Ending the painter completes the PDF; the file has to be whole before pdftotext opens it.
    painter.end();
    QProcess text;
    text.start("pdftotext", {file, "-"});
    // Fails if the tool cannot be started or takes longer than ten seconds. The umlaut in the text
    // also checks that characters outside ASCII can be read back from the page.
    ASSERT_TRUE(text.waitForFinished(10000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains("Kursübersicht"));
    QFile::remove(file);
}
