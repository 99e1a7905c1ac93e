/*
 * Turns one list line into cells with pixel positions and tells whether a cell's text is cut.
 * layoutCells walks the line tab by tab: a piece that begins with a bar after a tab opens a new
 * cell, other text joins the current one, and measure moves x on by the width of each piece.
 * cellsCut needs the same measure function, or its widths will not match the layout.
 */
#include "platform/qt/tab_layout.h"

#include <algorithm>

namespace platform::qt {
namespace {

constexpr char kRecordMark = '\x05';

int nextStop(int x, const std::vector<int>& stops, int defaultStep) {
    for (int stop : stops)
        if (stop > x)
            return stop;
    // One stop is an interval; past several, the default stops.
    const int step = stops.size() == 1 ? stops.front() : defaultStep;
    if (step <= 0)
        return x + 1;
    // The result lies strictly right of x: with a step of 40, x = 50 gives 80, and x = 40 gives 80
    // as well.
    return (x / step + 1) * step;
}

// The stop meant for the column behind `tabs` tabs; -1 past the last of several stops.
int columnStop(int tabs, const std::vector<int>& stops) {
    if (tabs == 0)
        return 0;
    if (stops.size() == 1)
        return tabs * stops.front();
    return tabs <= static_cast<int>(stops.size()) ? stops[static_cast<std::size_t>(tabs - 1)] : -1;
}

} // namespace

std::vector<TabCell> layoutCells(std::string_view line, const std::vector<int>& stops, int defaultStep,
                                 const std::function<int(std::string_view)>& measure) {
    std::vector<TabCell> cells;
    int x = 0;
    int tabs = 0;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t tab = std::min(line.find('\t', start), line.size());
        const std::string_view text = line.substr(start, tab - start);
        if (!text.empty()) {
            if (cells.empty() || (tabs > 0 && text.starts_with('|'))) {
                const int stop = cells.empty() && !text.starts_with('|') ? x : columnStop(tabs, stops);
                // Past the last of several stops x stays where nextStop has put it.
                x = stop >= 0 ? stop : x;
                if (!cells.empty())
                    cells.back().right = x;
                cells.push_back({x, INT_MAX, {}});
            }
            cells.back().pieces.push_back({std::string(text), x, tabs});
            x += measure(text);
        }
        if (tab >= line.size() || (tab + 1 < line.size() && line[tab + 1] == kRecordMark))
            break;
        x = nextStop(x, stops, defaultStep);
        ++tabs;
        start = tab + 1;
    }
    return cells;
}

bool cellsCut(const std::vector<TabCell>& cells, const std::function<int(std::string_view)>& measure) {
    for (const TabCell& cell : cells) {
        if (cell.right == INT_MAX)
            continue;
        // Text that just touches the next stop already counts as cut.
        for (const TabPiece& piece : cell.pieces)
            if (piece.x + measure(piece.text) >= cell.right)
                return true;
    }
    return false;
}

} // namespace platform::qt
