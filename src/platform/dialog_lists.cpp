/*
 * Keeps the lines of list and combo boxes: adding, removing, searching, selecting and scrolling
 * them. The methods look a control up by id and answer a failed lookup or a bad index with -1, an
 * empty result or no change. They work on shared state: the items, the current line, the first
 * line shown (top) and, for combos, the text. Inserting and deleting adjust the current index so
 * that it stays on the same line, then report the change through notify. Selecting a line may
 * scroll, which goes through setTopIndex and its limits from visibleLineCount.
 */
#include "platform/dialog.h"

#include "platform/text_utf8.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>

namespace platform {

// The caller has already checked the control's kind and that index lies between 0 and the item
// count, the count itself meaning the end.
void Dialog::insertAt(ControlState& state, int index, std::string_view text) {
    state.items.insert(static_cast<std::size_t>(index), text);
    // A line inserted at or before the current one pushes it down: with current 2, an insert at 2
    // makes it 3. Without a selection current is -1, below any valid index, and stays so.
    if (state.current >= index)
        ++state.current;
    notify(DialogChange::Items, state.id());
}

// Returns the index the item got, or -1 when the id is no list or combo box. The search in a
// sorted control relies on the existing lines being in compareListText order.
int Dialog::addItem(int id, std::string_view text) {
    ControlState* state = find(id);
    if (!state || !isListKind(state->kind()))
        return -1;
    int index = static_cast<int>(state->items.size());
    if (state->templ.style.sorted) {
        // the first line that sorts after the text
        int low = 0;
        // Halves the range until low meets index. Adding "B" to "A", "C": the middle is 1 and "B"
        // sorts before "C", so index becomes 1; then the middle is 0, low becomes 1 and the search
        // ends at 1. An equal line moves low past it, so duplicates keep the order they were added
        // in.
        while (low < index) {
            const int middle = low + (index - low) / 2;
            if (compareListText(text, state->items.text(static_cast<std::size_t>(middle))) < 0)
                index = middle;
            else
                low = middle + 1;
        }
    }
    insertAt(*state, index, text);
    return index;
}

namespace {

// The order of `lines` in the list box's order, stable: line order[i] goes to place i. Each line's sort key is
// computed once; most comparisons end in the keys' first eight bytes, compared as one number.
std::vector<std::uint32_t> listOrder(const core::TextLines& lines) {
    // The keys stand end to end in one string. The extra last entry of starts marks the end, so
    // key i always runs from starts[i] to starts[i + 1].
    std::string keys;
    std::vector<std::uint32_t> starts;
    starts.reserve(lines.size() + 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        starts.push_back(static_cast<std::uint32_t>(keys.size()));
        appendListSortKey(keys, lines[i]);
    }
    starts.push_back(static_cast<std::uint32_t>(keys.size()));
    const auto keyOf = [&](std::uint32_t i) {
        return std::string_view(keys).substr(starts[i], starts[i + 1] - starts[i]);
    };
    struct Place {
        std::uint64_t prefix;
        std::uint32_t line;
    };
    std::vector<Place> places(lines.size());
    for (std::uint32_t i = 0; i < places.size(); ++i) {
        std::uint64_t prefix = 0;
        const std::string_view key = keyOf(i);
        // The first key byte lands in the highest byte of the number, so comparing numbers
        // compares the bytes in order. Short keys are filled with zeros: the bytes 41 42 give
        // 0x4142000000000000.
        for (std::size_t k = 0; k < 8; ++k)
            prefix = (prefix << 8) | (k < key.size() ? static_cast<unsigned char>(key[k]) : 0u);
        places[i] = {prefix, i};
    }
    std::ranges::sort(places, [&](const Place& a, const Place& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        // Equal prefixes do not prove equal keys, so the whole keys decide. The line number
        // settles the last tie; without it the result would not be stable, as std::ranges::sort
        // promises no order for equal elements.
        const int byKey = keyOf(a.line).compare(keyOf(b.line));
        return byKey != 0 ? byKey < 0 : a.line < b.line;
    });
    std::vector<std::uint32_t> order;
    order.reserve(places.size());
    for (const Place& place : places)
        order.push_back(place.line);
    return order;
}

} // namespace

void Dialog::addItems(int id, const std::vector<std::string>& texts) {
    addItems(id, core::TextLines(texts));
}

// Adds a whole batch with a single Items notification. The new lines are sorted among themselves
// and then merged with the old ones, instead of being inserted one by one.
void Dialog::addItems(int id, core::TextLines lines) {
    ControlState* state = find(id);
    if (!state || !isListKind(state->kind()) || lines.empty())
        return;
    const bool sorted = state->templ.style.sorted;
    const std::size_t before = state->items.size();
    std::vector<std::uint32_t> order;
    if (sorted) {
        order = listOrder(lines);
        // A new item goes behind the items equal to it, so the current line moves down by the new ones before it.
        if (state->current >= 0) {
            // This has to happen before the append below: the view points into the items, which
            // are about to change, and lines is moved from.
            const std::string_view current = state->items.text(static_cast<std::size_t>(state->current));
            state->current += static_cast<int>(std::ranges::count_if(
                order, [&](std::uint32_t i) { return compareListText(lines[i], current) < 0; }));
        }
    }
    state->items.append(std::move(lines));
    if (sorted) {
        // After the append the new lines lie behind the old ones, so their numbers shift by the
        // old count. With two old items, an order of 1, 0 becomes 3, 2, and merged starts out as
        // 0, 1, 3, 2.
        for (std::uint32_t& i : order)
            i += static_cast<std::uint32_t>(before);
        std::vector<std::uint32_t> merged(before);
        std::iota(merged.begin(), merged.end(), std::uint32_t{0});
        merged.insert(merged.end(), order.begin(), order.end());
        // Both halves must already be in compareListText order, so the sort keys of listOrder have
        // to agree with that function. The merge is stable and puts old items before equal new
        // ones, which the count for the current line above depends on.
        if (before > 0)
            std::inplace_merge(merged.begin(), merged.begin() + static_cast<std::ptrdiff_t>(before), merged.end(),
                               [&](std::uint32_t a, std::uint32_t b) {
                                   return compareListText(state->items.text(a), state->items.text(b)) < 0;
                               });
        state->items.reorder(merged);
    }
    notify(DialogChange::Items, id);
}

// A negative index appends; an index beyond the count is refused with -1. The place is taken as
// given, whatever the sorted style says.
int Dialog::insertItem(int id, int index, std::string_view text) {
    ControlState* state = find(id);
    if (!state || !isListKind(state->kind()))
        return -1;
    int count = static_cast<int>(state->items.size());
    if (index < 0)
        index = count;
    if (index > count)
        return -1;
    insertAt(*state, index, text);
    return index;
}

// Returns the number of items left, not an index. Deleting the current line leaves nothing
// selected.
int Dialog::deleteItem(int id, int index) {
    ControlState* state = find(id);
    if (!state || !isListKind(state->kind()) || index < 0 || index >= static_cast<int>(state->items.size()))
        return -1;
    state->items.erase(static_cast<std::size_t>(index));
    if (state->current == index)
        state->current = -1;
    else if (state->current > index)
        --state->current;
    int count = static_cast<int>(state->items.size());
    notify(DialogChange::Items, id);
    // A shorter list may no longer allow the old top. With 10 lines, 5 visible and top 5, one
    // deletion lowers the limit to 4, and setTopIndex clamps to it.
    if (state->top > 0)
        setTopIndex(id, state->top);
    return count;
}

void Dialog::resetItems(int id) {
    ControlState* state = find(id);
    if (!state || !isListKind(state->kind()))
        return;
    state->items.clear();
    state->current = -1;
    state->top = 0;
    if (isComboKind(state->kind()))
        state->text.clear();
    notify(DialogChange::Items, id);
}

int Dialog::itemCount(int id) const {
    const ControlState* state = control(id);
    return state && isListKind(state->kind()) ? static_cast<int>(state->items.size()) : -1;
}

std::optional<std::string> Dialog::itemText(int id, int index) const {
    const ControlState* state = control(id);
    if (!state || index < 0 || index >= static_cast<int>(state->items.size()))
        return std::nullopt;
    return std::string(state->items.text(static_cast<std::size_t>(index)));
}

// The item keeps its place and its index. When it is the current line of a combo box, the combo's
// text follows it and is reported separately.
int Dialog::replaceItem(int id, int index, std::string_view text) {
    ControlState* state = find(id);
    if (!state || index < 0 || index >= static_cast<int>(state->items.size()))
        return -1;
    state->items.replace(static_cast<std::size_t>(index), text);
    notify(DialogChange::Items, id);
    if (isComboKind(state->kind()) && state->current == index) {
        state->text = std::string(text);
        notify(DialogChange::Text, id);
    }
    return index;
}

int Dialog::currentSelection(int id) const {
    const ControlState* state = control(id);
    return state && isListKind(state->kind()) ? state->current : -1;
}

// An index out of range clears the selection, and for a combo also its text. The notifications are
// sent even when the selection stays the same.
void Dialog::setCurrentSelection(int id, int index) {
    ControlState* state = find(id);
    if (!state || !isListKind(state->kind()))
        return;
    if (index < 0 || index >= static_cast<int>(state->items.size()))
        index = -1;
    state->current = index;
    if (isComboKind(state->kind()))
        state->text = index < 0 ? std::string{} : std::string(state->items.text(static_cast<std::size_t>(index)));
    if (index >= 0) {
        int visible = visibleLineCount(id);
        if (index < state->top)
            setTopIndex(id, index);
        else if (index >= state->top + visible)
            setTopIndex(id, index - visible + 1);
    }
    notify(DialogChange::Selection, id);
    if (isComboKind(state->kind()))
        notify(DialogChange::Text, id);
}

bool Dialog::isSelected(int id, int index) const {
    const ControlState* state = control(id);
    if (!state || index < 0 || index >= static_cast<int>(state->items.size()))
        return false;
    return state->templ.style.multipleSelection ? state->items.selected(static_cast<std::size_t>(index))
                                                : state->current == index;
}

// A negative index stands for every line. In a single-selection control, switching off a line that
// is not the current one changes nothing.
void Dialog::setSelected(int id, int index, bool on) {
    ControlState* state = find(id);
    if (!state || !isListKind(state->kind()))
        return;
    if (!state->templ.style.multipleSelection) {
        if (on)
            setCurrentSelection(id, index);
        else if (state->current == index || index < 0)
            setCurrentSelection(id, -1);
        return;
    }
    for (std::size_t i = 0; i < state->items.size(); ++i)
        if (index < 0 || static_cast<int>(i) == index)
            state->items.setSelected(i, on);
    notify(DialogChange::Selection, id);
}

// Returns ascending indices; asking isSelected makes it work for both selection styles, with at
// most one entry for single selection.
std::vector<int> Dialog::selectedItems(int id) const {
    std::vector<int> out;
    const ControlState* state = control(id);
    if (!state)
        return out;
    for (int i = 0; i < static_cast<int>(state->items.size()); ++i)
        if (isSelected(id, i))
            out.push_back(i);
    return out;
}

int Dialog::topIndex(int id) const {
    const ControlState* state = control(id);
    return state ? state->top : -1;
}

void Dialog::setTopIndex(int id, int index) {
    ControlState* state = find(id);
    if (!state || !isListKind(state->kind()))
        return;
    const int count = static_cast<int>(state->items.size());
    // A list box stops when its last line reaches the bottom: 10 lines with 4 visible give 6. For
    // a combo visibleLineCount is the item count itself, so the same formula would pin top to 0;
    // it may go up to the last item instead.
    const int lastTop = isComboKind(state->kind()) ? count - 1 : count - visibleLineCount(id);
    // The inner max keeps the upper bound from falling below 0 when the lines fit or the list is
    // empty, as std::clamp requires ordered bounds.
    int top = std::clamp(index, 0, std::max(lastTop, 0));
    if (top == state->top)
        return;
    state->top = top;
    notify(DialogChange::TopIndex, id);
}

void Dialog::setTabStops(int id, std::vector<int> dialogUnits) {
    if (ControlState* state = find(id)) {
        state->tabStops = std::move(dialogUnits);
        notify(DialogChange::TabStops, id);
    }
}

namespace {

// Starts behind `after` and wraps round, so the line `after` itself is tried last: with 4 items
// and after 1 the order is 2, 3, 0, 1. An index out of range starts at 0. In an empty list the
// loop never runs, so the remainder is never taken by zero.
template <typename Match> int searchFrom(const ControlState* state, int after, Match match) {
    if (!state)
        return -1;
    int count = static_cast<int>(state->items.size());
    int start = after < 0 || after >= count ? 0 : after + 1;
    for (int n = 0; n < count; ++n) {
        int i = (start + n) % count;
        if (match(state->items[i].text))
            return i;
    }
    return -1;
}

} // namespace

int Dialog::findPrefix(int id, int after, std::string_view prefix) const {
    return searchFrom(control(id), after, [&](std::string_view text) { return startsWithNoCase(text, prefix); });
}

int Dialog::findExact(int id, int after, std::string_view text) const {
    return searchFrom(control(id), after, [&](std::string_view item) { return equalNoCase(item, text); });
}

// When nothing matches, the old selection stays and -1 is returned.
int Dialog::selectPrefix(int id, int after, std::string_view prefix) {
    int index = findPrefix(id, after, prefix);
    if (index >= 0)
        setCurrentSelection(id, index);
    return index;
}

Rect Dialog::itemRect(int id, int index) const {
    const ControlState* state = control(id);
    if (!state)
        return {};
    int top = (index - state->top) * kListItemHeight;
    return {0, top, state->rect.width() - 2 * kListBorder, top + kListItemHeight};
}

int Dialog::visibleLineCount(int id) const {
    const ControlState* state = control(id);
    if (!state)
        return 0;
    if (isComboKind(state->kind()))
        return std::max(static_cast<int>(state->items.size()), 1);
    // Whole lines only: a height of 82 leaves 80 inside the border, which is 5 lines of 16. At
    // least 1 is returned, so even a very low box can scroll to its lines.
    return std::max((state->rect.height() - 2 * kListBorder) / kListItemHeight, 1);
}

bool Dialog::lineInView(int id, int index) const {
    const ControlState* state = control(id);
    return state && index >= state->top && index < state->top + visibleLineCount(id) &&
           index < static_cast<int>(state->items.size());
}

} // namespace platform
