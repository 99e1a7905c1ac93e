#pragma once
// Where the pieces of a tabbed list line go. Plain C++, no Qt.
//
// The program separates a line's columns by a tab followed by a bar ("\t| "); each column is a cell of its own,
// from the stop meant for it to the next column's stop, so that a column too wide for its cell is cut there and
// never pushes the columns after it. Tab stops are pixel positions, in ascending order; column n (counted by the
// tabs in front of it) starts at stop n. A single stop repeats as an interval; past the last of several stops,
// and without stops, a column starts at the first multiple of the default step (eight average characters) right
// of the text before it. Inside a column, a tab without a bar moves the next piece to the first stop right of
// the text drawn so far. A tab followed by the character 5 starts the hidden record number of the line: nothing
// from there on is shown.

#include <climits>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::qt {

struct TabPiece {
    std::string text;
    int x = 0;
    int tabs = 0; // tabs in front of the piece
};

struct TabCell {
    int left = 0;
    int right = INT_MAX; // the next column's stop; INT_MAX: the last column, which ends at the list's edge
    std::vector<TabPiece> pieces;
};

// measure gives the width in pixels of a piece of text.
std::vector<TabCell> layoutCells(std::string_view line, const std::vector<int>& stops, int defaultStep,
                                 const std::function<int(std::string_view)>& measure);

// Whether a column other than the last is cut: its text reaches the next column's stop. The last column may run
// on past the list's edge.
bool cellsCut(const std::vector<TabCell>& cells, const std::function<int(std::string_view)>& measure);

} // namespace platform::qt
