#pragma once
// The twelve 32 x 32 background tiles of the main window and the program icon, drawn by the program itself.

#include "platform/surface.h"

#include <string_view>

namespace resources {

inline constexpr int kTileSize = 32;
inline constexpr int kTileCount = 12;

// 0 "blau", 1 "buch", 2 "bank", 3 "diagonal", 4 "punkte", 5 "rot", 6 "gelb", 7 "gruen", 8 "linie",
// 9 "farben", 10 "grau", 11 "weiss". An index out of range gives the shipped tile "bank".
const platform::Bitmap& backgroundTile(int index);

// The icon "TICKORAX", 32 x 32.
const platform::Bitmap& programIcon();

} // namespace resources
