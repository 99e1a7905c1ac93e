#pragma once
// The file a user types into a dialog of this folder, and the positions its lists offer.

#include "positions/position_file.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace exchange {

// "~/" is the home directory; a relative path lies in the program directory.
std::filesystem::path dialogPath(std::string_view typed);

// The positions in file order; an unreadable position file is told and gives none.
std::vector<positions::PositionRecord> dialogPositions();

} // namespace exchange
