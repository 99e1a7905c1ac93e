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

// Before a row: when the row needs a new page, ends the current one (if any rows are on it) and draws the
// header.
void beginListRow(int reserve, const ListHeader& header);

// The blank that closes a row or header with a separator line.
inline constexpr double kClosingColumn = 7.1;

} // namespace printing
