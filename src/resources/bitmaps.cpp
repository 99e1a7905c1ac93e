/*
 * Computes the background tiles and the program icon pixel by pixel instead of loading them. Each
 * drawing function gives paint a name and a rule from coordinates to colour; makeTiles puts the
 * tiles in index order. The two public functions build their bitmaps on the first call and
 * afterwards return references to the same static objects.
 */
#include "resources/bitmaps.h"

#include <array>
#include <functional>

namespace resources {
namespace {

using platform::Bitmap;
using platform::Color;

// Index of bricks() in makeTiles; it must follow if the order there changes.
constexpr int kShippedTile = 2;

// Pixels are stored row by row from y = 0, so pixel (x, y) is at y * kTileSize + x.
Bitmap paint(std::string_view name, const std::function<Color(int x, int y)>& pixel) {
    Bitmap bitmap{kTileSize, kTileSize, {}, std::string{name}};
    bitmap.pixels.reserve(kTileSize * kTileSize);
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x)
            bitmap.pixels.push_back(pixel(x, y));
    return bitmap;
}

// A plain colour with a faint woven texture, so that large areas do not look flat.
Bitmap woven(std::string_view name, Color light, Color dark) {
    // Both periods, 4 and 8, divide the tile size of 32, so the threads run on across neighbouring
    // tiles.
    return paint(name, [=](int x, int y) { return ((x + y) % 4 == 0 || (x - y + 32) % 8 == 0) ? dark : light; });
}

Bitmap books() {
    constexpr std::array<Color, 6> spines{{{128, 0, 0}, {0, 64, 128}, {0, 100, 0}, {140, 90, 20}, {90, 0, 90}, {30, 30, 90}}};
    constexpr std::array<int, 7> edges{0, 6, 11, 17, 22, 27, 32};
    return paint("buch", [&](int x, int y) -> Color {
        int spine = 0;
        // For x = 10 the loop passes edge 6 and stops at 11, giving spine 1. The last edge, 32,
        // lies beyond every x and ends the search at spine 5.
        while (x >= edges[spine + 1])
            ++spine;
        if (y >= 30)
            return {90, 60, 30}; // shelf board
        if (x == edges[spine])
            return {20, 20, 20};
        if (y == 6 || y == 22)
            return {200, 170, 60}; // gilt bands
        return spines[spine];
    });
}

Bitmap bricks() {
    return paint("bank", [](int x, int y) -> Color {
        const int row = y / 8;
        // Odd rows shift by half a brick: joints fall at x = 15 and 31 in even rows, at 7 and 23
        // in odd ones.
        const int offset = row % 2 == 0 ? 0 : 8;
        if (y % 8 == 7 || (x + offset) % 16 == 15)
            return {96, 96, 96};
        const bool light = ((x + offset) / 16 + row) % 2 == 0;
        return light ? Color{160, 160, 168} : Color{144, 144, 152};
    });
}

Bitmap diagonal() {
    return paint("diagonal", [](int x, int y) -> Color {
        return (x + y) % 8 < 2 ? Color{0, 96, 128} : Color{200, 224, 232};
    });
}

Bitmap dots() {
    return paint("punkte", [](int x, int y) -> Color {
        const int dx = x % 8 - 3, dy = y % 8 - 3;
        // A distance limit of 3 takes in the diagonal neighbours (1 + 1) but not two steps
        // sideways (4), so each dot is a 3 x 3 block.
        return dx * dx + dy * dy <= 3 ? Color{0, 0, 128} : Color{224, 224, 240};
    });
}

Bitmap lines() {
    return paint("linie", [](int, int y) -> Color { return y % 4 == 0 ? Color{0, 0, 160} : Color{232, 232, 255}; });
}

Bitmap colours() {
    constexpr std::array<Color, 4> quarters{{{255, 96, 96}, {96, 200, 96}, {96, 96, 255}, {255, 220, 80}}};
    return paint("farben", [&](int x, int y) -> Color {
        // Pixel (20, 5) gives 0 * 2 + 1, the second colour, at the top right.
        const Color base = quarters[(y / 16) * 2 + x / 16];
        return (x % 16 == 0 || y % 16 == 0) ? Color{255, 255, 255} : base;
    });
}

Bitmap icon() {
    // A small price chart: white paper, a frame, three bars and a rising line.
    return paint("TICKORAX", [](int x, int y) -> Color {
        if (x == 0 || y == 0 || x == 31 || y == 31)
            return {0, 0, 0};
        if (x == 3 || y == 28)
            return {0, 0, 128};
        const bool bar = (x >= 6 && x < 11 && y >= 20) || (x >= 14 && x < 19 && y >= 15) || (x >= 22 && x < 27 && y >= 9);
        // The line climbs from y = 24 at x = 4 to y = 7 at x = 30. It is tested before the bars
        // and therefore crosses in front of them.
        const int lineY = 26 - (x * 20) / 31;
        if (x > 3 && (y == lineY || y == lineY + 1))
            return {200, 0, 0};
        if (bar && y < 28)
            return {0, 128, 128};
        return {255, 255, 255};
    });
}

std::array<Bitmap, kTileCount> makeTiles() {
    return {woven("blau", {0, 0, 160}, {0, 0, 120}),
            books(),
            bricks(),
            diagonal(),
            dots(),
            woven("rot", {176, 0, 0}, {136, 0, 0}),
            woven("gelb", {240, 216, 64}, {208, 184, 40}),
            woven("gruen", {0, 128, 64}, {0, 100, 48}),
            lines(),
            colours(),
            woven("grau", {160, 160, 160}, {136, 136, 136}),
            woven("weiss", {255, 255, 255}, {236, 236, 236})};
}

} // namespace

const platform::Bitmap& backgroundTile(int index) {
    static const std::array<Bitmap, kTileCount> tiles = makeTiles();
    // Both -1 and 12 fall back to the shipped tile, so the array is never read out of bounds.
    return tiles[index >= 0 && index < kTileCount ? index : kShippedTile];
}

const platform::Bitmap& programIcon() {
    static const Bitmap bitmap = icon();
    return bitmap;
}

} // namespace resources
