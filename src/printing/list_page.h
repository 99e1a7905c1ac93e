#pragma once
// The page convention of list printouts: a header on top of every page, rows below it, a new page when
// fewer than the printout's reserve of lines are left.

#include <string>
#include <vector>

namespace printing {

struct ColumnHeading {
    double inches; // from the left start
    std::string text;
};

struct ListHeader {
    std::string title;
    std::vector<ColumnHeading> headings;
    bool closingSeparator = false; // a separator line at the right end of the columns
};

// Lines under the title, in its font; the headings then keep two of its lines' distance from the last one.
struct ListSubtitles {
    std::vector<std::string> lines;
};

// Before a row: when the row needs a new page, ends the current one (if any rows are on it) and draws the
// header.
void beginListRow(int reserve, const ListHeader& header, const ListSubtitles& subtitles = {});

// Moves to the row's line below a header of `reserve` lines: a blank in normal text first takes that font's
// line height, then the row's y is computed from the line counter.
void placeListRow(int reserve);

// The blank that closes a row or header with a separator line.
inline constexpr double kClosingColumn = 7.1;

} // namespace printing
