#pragma once
// The lines of a list or combo box: their texts in one block (core::TextLines) and, for lists of multiple
// selection, which of them are selected. Views ask for the lines they show by index.

#include "core/text_lines.h"

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace platform {

class ListItems {
public:
    struct Line {
        std::string_view text;
        bool selected = false;
    };

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    Line operator[](std::size_t i) const { return {lines_[i], selected(i)}; }
    Line at(std::size_t i) const {
        if (i >= size())
            throw std::out_of_range("list line");
        return (*this)[i];
    }
    std::string_view text(std::size_t i) const { return lines_[i]; }
    bool selected(std::size_t i) const { return i < selected_.size() && selected_[i] != 0; }
    const core::TextLines& lines() const { return lines_; }

    void setSelected(std::size_t i, bool on);
    void insert(std::size_t at, std::string_view text);
    void erase(std::size_t at);
    void replace(std::size_t at, std::string_view text) { lines_.replace(at, text); }
    void clear();
    // Appends `lines` after the others, unselected.
    void append(core::TextLines lines);
    // Puts the lines in the order of `order` (line i becomes line order[i]), selections with them.
    void reorder(const std::vector<std::uint32_t>& order);

private:
    core::TextLines lines_;
    std::vector<char> selected_; // empty until a line is selected
};

} // namespace platform
