#include "platform/dialog.h"

#include "platform/text_utf8.h"

#include <algorithm>
#include <string>
#include <utility>

namespace platform {

void Dialog::insertAt(ControlState& state, int index, std::string_view text) {
    state.items.insert(state.items.begin() + index, ListItem{std::string(text)});
    if (state.current >= index)
        ++state.current;
    notify(DialogChange::Items, state.id());
}

int Dialog::addItem(int id, std::string_view text) {
    ControlState* state = find(id);
    if (!state || !isListKind(state->kind()))
        return -1;
    int index = static_cast<int>(state->items.size());
    if (state->templ.style.sorted) {
        auto place = std::upper_bound(
            state->items.begin(), state->items.end(), text,
            [](std::string_view value, const ListItem& item) { return compareListText(value, item.text) < 0; });
        index = static_cast<int>(place - state->items.begin());
    }
    insertAt(*state, index, text);
    return index;
}

void Dialog::addItems(int id, std::vector<std::string> texts) {
    ControlState* state = find(id);
    if (!state || !isListKind(state->kind()) || texts.empty())
        return;
    state->items.reserve(state->items.size() + texts.size());
    for (std::string& text : texts) {
        auto place = state->items.end();
        if (state->templ.style.sorted)
            place = std::upper_bound(
                state->items.begin(), state->items.end(), text,
                [](std::string_view value, const ListItem& item) { return compareListText(value, item.text) < 0; });
        const int index = static_cast<int>(place - state->items.begin());
        state->items.insert(place, ListItem{std::move(text)});
        if (state->current >= index)
            ++state->current;
    }
    notify(DialogChange::Items, id);
}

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

int Dialog::deleteItem(int id, int index) {
    ControlState* state = find(id);
    if (!state || !isListKind(state->kind()) || index < 0 || index >= static_cast<int>(state->items.size()))
        return -1;
    state->items.erase(state->items.begin() + index);
    if (state->current == index)
        state->current = -1;
    else if (state->current > index)
        --state->current;
    int count = static_cast<int>(state->items.size());
    state->top = std::clamp(state->top, 0, std::max(count - 1, 0));
    notify(DialogChange::Items, id);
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
    return state->items[index].text;
}

int Dialog::replaceItem(int id, int index, std::string_view text) {
    ControlState* state = find(id);
    if (!state || index < 0 || index >= static_cast<int>(state->items.size()))
        return -1;
    state->items[index].text = std::string(text);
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

void Dialog::setCurrentSelection(int id, int index) {
    ControlState* state = find(id);
    if (!state || !isListKind(state->kind()))
        return;
    if (index < 0 || index >= static_cast<int>(state->items.size()))
        index = -1;
    state->current = index;
    if (isComboKind(state->kind()))
        state->text = index < 0 ? std::string{} : state->items[index].text;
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
    return state->templ.style.multipleSelection ? state->items[index].selected : state->current == index;
}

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
    for (int i = 0; i < static_cast<int>(state->items.size()); ++i)
        if (index < 0 || i == index)
            state->items[i].selected = on;
    notify(DialogChange::Selection, id);
}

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
    int top = std::clamp(index, 0, std::max(static_cast<int>(state->items.size()) - 1, 0));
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
    return searchFrom(control(id), after, [&](const std::string& text) { return startsWithNoCase(text, prefix); });
}

int Dialog::findExact(int id, int after, std::string_view text) const {
    return searchFrom(control(id), after, [&](const std::string& item) { return equalNoCase(item, text); });
}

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
    return {0, top, state->rect.width(), top + kListItemHeight};
}

int Dialog::visibleLineCount(int id) const {
    const ControlState* state = control(id);
    if (!state)
        return 0;
    if (isComboKind(state->kind()))
        return std::max(static_cast<int>(state->items.size()), 1);
    return std::max(state->rect.height() / kListItemHeight, 1);
}

} // namespace platform
