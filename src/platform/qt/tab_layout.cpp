#include "platform/qt/tab_layout.h"

#include <algorithm>

namespace platform::qt {
namespace {

constexpr char kRecordMark = '\x05';

int nextStop(int x, const std::vector<int>& stops, int defaultStep) {
    for (int stop : stops)
        if (stop > x)
            return stop;
    // One stop is an interval; past several, the old list box fell back to its default stops.
    const int step = stops.size() == 1 ? stops.front() : defaultStep;
    if (step <= 0)
        return x + 1;
    return (x / step + 1) * step;
}

} // namespace

std::vector<TabPiece> layoutTabs(std::string_view line, const std::vector<int>& stops, int defaultStep,
                                 const std::function<int(std::string_view)>& measure) {
    std::vector<TabPiece> pieces;
    int x = 0;
    int tabs = 0;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t tab = std::min(line.find('\t', start), line.size());
        const std::string_view text = line.substr(start, tab - start);
        if (!text.empty()) {
            pieces.push_back({std::string(text), x, tabs});
            x += measure(text);
        }
        if (tab >= line.size() || (tab + 1 < line.size() && line[tab + 1] == kRecordMark))
            break;
        x = nextStop(x, stops, defaultStep);
        ++tabs;
        start = tab + 1;
    }
    return pieces;
}

bool columnsOverflow(const std::vector<TabPiece>& pieces, const std::vector<int>& stops) {
    const auto count = static_cast<int>(stops.size());
    for (const TabPiece& piece : pieces) {
        const bool column = piece.tabs > 0 && piece.text.starts_with('|');
        if (!column || count == 0)
            continue;
        const int meant = count == 1 ? piece.tabs * stops.front() : piece.tabs <= count ? stops[piece.tabs - 1] : -1;
        if (meant >= 0 && piece.x > meant)
            return true;
    }
    return false;
}
} // namespace platform::qt
