#pragma once
#include "platform/dialog_template.h"

#include <array>

namespace resources {

// One background choice of "HINGRUND": the tile, where its preview is painted and where its radio button
// sits (client pixels).
struct BackgroundChoice {
    int tile;
    int buttonId;
    int previewX, previewY;
    int buttonX, buttonY;
};

inline constexpr int kBackgroundButtonSize = 15;

inline constexpr std::array<BackgroundChoice, 12> kBackgroundChoices{{
    {1, 101, 40, 20, 20, 20},
    {4, 104, 40, 70, 20, 70},
    {7, 107, 40, 120, 20, 120},
    {10, 110, 40, 170, 20, 170},
    {2, 113, 120, 20, 100, 20},
    {5, 105, 120, 70, 100, 70},
    {8, 108, 120, 120, 100, 120},
    {11, 111, 120, 170, 100, 170},
    {3, 103, 200, 20, 180, 20},
    {6, 106, 200, 70, 180, 70},
    {9, 109, 200, 120, 180, 120},
    {0, 112, 200, 170, 180, 170},
}};

// "HINGRUND": the main window's background tile.
const platform::DialogTemplate& hingrundTemplate();

// The control numbers of "HINGRUND", which its procedure uses too.
namespace hingrund {
inline constexpr int kSet = 1;
inline constexpr int kHelp = 114;
inline constexpr int kBack = 2;
} // namespace hingrund
} // namespace resources
