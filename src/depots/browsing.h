#pragma once
// The four browse buttons of the depot dialogs: next, previous, last and first record.

#include <optional>

namespace depots {

struct BrowseButtons {
    int next;
    int previous;
    int last;
    int first;
};

// For a browse button, the 1-based record it shows (0 for "first" without records), or -1 when it stays
// where it is; nothing when `id` is none of the four.
inline std::optional<int> browseTarget(const BrowseButtons& buttons, int id, int shown, int count) {
    if (id == buttons.next)
        return shown < count ? shown + 1 : -1;
    if (id == buttons.previous)
        return shown > 1 ? shown - 1 : -1;
    if (id == buttons.last)
        return count;
    if (id == buttons.first)
        return count > 0 ? 1 : 0;
    return std::nullopt;
}

} // namespace depots
