/*
 * Keeps one selection flag per line beside the block of texts. The flags are either absent,
 * meaning nothing is selected, or as many as the lines, so whatever adds, drops or moves lines
 * here does the same to the flags.
 */
#include "platform/list_items.h"

#include <utility>

namespace platform {

void ListItems::setSelected(std::size_t i, bool on) {
    // Unmarking a line past the flags changes nothing, so it must not allocate them.
    if (!on && i >= selected_.size())
        return;
    selected_.resize(size(), 0);
    selected_[i] = on ? 1 : 0;
}

void ListItems::insert(std::size_t at, std::string_view text) {
    lines_.insert(at, text);
    if (!selected_.empty())
        selected_.insert(selected_.begin() + static_cast<std::ptrdiff_t>(at), 0);
}

void ListItems::erase(std::size_t at) {
    lines_.erase(at);
    if (at < selected_.size())
        selected_.erase(selected_.begin() + static_cast<std::ptrdiff_t>(at));
}

void ListItems::clear() {
    lines_.clear();
    selected_.clear();
}

void ListItems::append(core::TextLines lines) {
    if (lines_.empty())
        lines_ = std::move(lines);
    else
        lines_.append(lines);
    if (!selected_.empty())
        selected_.resize(size(), 0);
}

void ListItems::reorder(const std::vector<std::uint32_t>& order) {
    lines_.reorder(order);
    if (selected_.empty())
        return;
    std::vector<char> selected(order.size(), 0);
    // With order {2, 0, 1}, the new first flag is the old third.
    for (std::size_t i = 0; i < order.size(); ++i)
        selected[i] = order[i] < selected_.size() ? selected_[order[i]] : 0;
    selected_ = std::move(selected);
}

} // namespace platform
