#include "icon_files.h"
#include "resources/bitmaps.h"

#include <QImage>

#include <gtest/gtest.h>

#include <regex>

namespace {

const platform::Bitmap& icon() {
    return resources::programIcon();
}

platform::Color at(const platform::Bitmap& bitmap, int x, int y) {
    return bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)];
}

TEST(IconFiles, ThePngShowsTheProgramsIconPixelForPixel) {
    for (const int scale : {1, 2, 8}) {
        const std::string png = icon_files::png(icon(), scale);
        QImage image;
        ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG"))
            << "scale " << scale;
        ASSERT_EQ(image.width(), icon().width * scale);
        ASSERT_EQ(image.height(), icon().height * scale);
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb rgb = image.pixel(x, y);
                const platform::Color expected = at(icon(), x / scale, y / scale);
                wrong += qRed(rgb) != expected.r || qGreen(rgb) != expected.g || qBlue(rgb) != expected.b;
            }
        EXPECT_EQ(wrong, 0) << "scale " << scale;
    }
}

TEST(IconFiles, TheSvgCoversEveryPixelOnceInItsColour) {
    const std::string svg = icon_files::svg(icon());
    EXPECT_NE(svg.find("viewBox=\"0 0 32 32\""), std::string::npos);
    std::vector<int> covered(static_cast<std::size_t>(icon().width * icon().height), 0);
    int wrongColour = 0;
    static const std::regex rect(
        R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="1" fill="#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})"/>)re");
    for (std::sregex_iterator it(svg.begin(), svg.end(), rect), end; it != end; ++it) {
        const int x = std::stoi((*it)[1]), y = std::stoi((*it)[2]), width = std::stoi((*it)[3]);
        const platform::Color colour{static_cast<std::uint8_t>(std::stoi((*it)[4], nullptr, 16)),
                                     static_cast<std::uint8_t>(std::stoi((*it)[5], nullptr, 16)),
                                     static_cast<std::uint8_t>(std::stoi((*it)[6], nullptr, 16))};
        for (int i = x; i < x + width; ++i) {
            ASSERT_LT(i, icon().width);
            ++covered[static_cast<std::size_t>(y * icon().width + i)];
            wrongColour += !(at(icon(), i, y) == colour);
        }
    }
    EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), static_cast<long>(covered.size()));
    EXPECT_EQ(wrongColour, 0);
}

} // namespace
