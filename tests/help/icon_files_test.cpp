#include "icon_files.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

QImage iconImage(int size) {
    const std::string png = icon_files::png(icon_files::programIconDesign(), icon_files::kDesignSize, size);
    QImage image;
    EXPECT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG"));
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The pixel at a point given in design units.
QRgb at(const QImage& image, double x, double y) {
    const double scale = static_cast<double>(image.width()) / icon_files::kDesignSize;
    return image.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
}

bool near(QRgb pixel, int r, int g, int b) {
    return std::abs(qRed(pixel) - r) <= 8 && std::abs(qGreen(pixel) - g) <= 8 && std::abs(qBlue(pixel) - b) <= 8 &&
           qAlpha(pixel) == 255;
}

TEST(IconFiles, EverySizeIsDrawnOnATransparentGroundWithItsShapesInPlace) {
    for (const int size : {32, 64, 128, 256}) {
        const QImage image = iconImage(size);
        ASSERT_EQ(image.width(), size);
        ASSERT_EQ(image.height(), size);
        EXPECT_EQ(qAlpha(at(image, 0, 0)), 0) << size;      // outside the card
        EXPECT_EQ(qAlpha(at(image, 250, 128)), 0) << size;  // beside it
        EXPECT_EQ(qAlpha(at(image, 10, 10)), 0) << size;    // cut off by the rounded corner
        EXPECT_TRUE(near(at(image, 100, 60), 0xff, 0xff, 0xff)) << size;  // paper
        EXPECT_TRUE(near(at(image, 144, 180), 0x00, 0x80, 0x80)) << size; // the middle bar
        EXPECT_TRUE(near(at(image, 57, 120), 0x1a, 0x23, 0x7e)) << size;  // the vertical axis
        EXPECT_TRUE(near(at(image, 178, 92), 0xc6, 0x28, 0x28)) << size;  // the rising line
        EXPECT_TRUE(near(at(image, 128, 12), 0x2b, 0x36, 0x44)) << size; // the frame
    }
}

TEST(IconFiles, EdgesAreSmoothedNotStepped) {
    const QImage image = iconImage(64);
    int partial = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            partial += qAlpha(image.pixel(x, y)) > 0 && qAlpha(image.pixel(x, y)) < 255;
    EXPECT_GT(partial, 8); // the rounded corners of the card
}

// The scalable file shows the same picture: drawn by an SVG renderer of its own, it matches the PNG.
TEST(IconFiles, TheSvgShowsWhatThePngShows) {
    const auto dir = std::filesystem::temp_directory_path() / ("tickora-icon-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "icon.svg") << icon_files::svg(icon_files::programIconDesign(), icon_files::kDesignSize);
    const std::string command = "rsvg-convert -w 64 -h 64 -o '" + (dir / "svg.png").string() + "' '" +
                                (dir / "icon.svg").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << "rsvg-convert (librsvg2-bin, installed by scripts/setup.sh)";
    QImage fromSvg((dir / "svg.png").c_str());
    std::filesystem::remove_all(dir);
    ASSERT_EQ(fromSvg.width(), 64);
    fromSvg = fromSvg.convertToFormat(QImage::Format_ARGB32);
    const QImage ours = iconImage(64);
    long difference = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb a = ours.pixel(x, y), b = fromSvg.pixel(x, y);
            // Compared premultiplied, so that the colour of a fully transparent pixel does not count.
            difference += std::abs(qRed(a) * qAlpha(a) - qRed(b) * qAlpha(b)) / 255 +
                          std::abs(qGreen(a) * qAlpha(a) - qGreen(b) * qAlpha(b)) / 255 +
                          std::abs(qBlue(a) * qAlpha(a) - qBlue(b) * qAlpha(b)) / 255 +
                          std::abs(qAlpha(a) - qAlpha(b));
        }
    EXPECT_LT(static_cast<double>(difference) / (64 * 64 * 4), 3.0);
}

} // namespace
