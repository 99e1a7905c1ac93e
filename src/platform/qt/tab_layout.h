#pragma once
// Where the pieces of a tabbed list line go, as the old list box placed them. Plain C++, no Qt.
//
// Tab stops are pixel positions, in ascending order. A tab moves the next piece to the first stop right of
// the text drawn so far. A single stop repeats as an interval; past the last of several stops, and without
// stops, tabs go to multiples of the default step (eight average characters), as the old list box did. A tab followed
// by the character 5 starts the hidden record number of the line: nothing from there on is shown, wherever the stops
// lie.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::qt {

struct TabPiece {
    std::string text;
    int x = 0;
    int tabs = 0; // tabs in front of the piece: the piece was meant for stop number `tabs`
};

// measure gives the width in pixels of a piece of text.
std::vector<TabPiece> layoutTabs(std::string_view line, const std::vector<int>& stops, int defaultStep,
                                 const std::function<int(std::string_view)>& measure);

// Whether a laid-out line breaks its columns: a column (a piece after a tab that begins with '|', as the
// program separates its columns) landed past the stop meant for it, because the text before it ran into that
// stop. A piece after a tab without a bar continues the column before it and may take the default stops; the
// last column may run on past the list's edge, which cuts it off.
bool columnsOverflow(const std::vector<TabPiece>& pieces, const std::vector<int>& stops);

} // namespace platform::qt
