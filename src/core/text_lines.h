#pragma once
// Many lines of text in one block: a list of 32,000 entries keeps its lines in a few allocations instead of one
// string each. A line is a place in the block; lines that are equal (the separators of a list) may share
// their bytes. Bytes of lines that were replaced or removed stay until the block is compacted.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class TextLines {
public:
    TextLines() = default;
    TextLines(const std::vector<std::string>& lines);

    std::size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    std::string_view operator[](std::size_t i) const { return {text_.data() + slots_[i].offset, slots_[i].length}; }

    void reserve(std::size_t lines, std::size_t bytes);
    void push_back(std::string_view line);
    // A line of the same bytes as line `i`, sharing them.
    void repeat(std::size_t i);
    // A line built in place: `build` appends its text to the string it gets.
    template <class Build> void build(Build&& build) {
        const std::size_t start = text_.size();
        build(text_);
        slots_.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(text_.size() - start)});
    }
    void insert(std::size_t at, std::string_view line);
    void erase(std::size_t at);
    void replace(std::size_t at, std::string_view line);
    void clear();
    // Appends the lines of `other` in their order.
    void append(const TextLines& other);
    // Puts the lines in the order of `order` (a permutation of their indices): line i becomes line order[i].
    void reorder(const std::vector<std::uint32_t>& order);

    // Bytes held, for the bytes of lines that are gone.
    std::size_t blockBytes() const { return text_.size(); }

private:
    struct Slot {
        std::uint32_t offset;
        std::uint32_t length;
    };
    void compactIfMostlyUnused();

    std::string text_;
    std::vector<Slot> slots_;
    std::size_t unused_ = 0; // bytes of lines replaced or removed
};

} // namespace core
