/*
 * Holds many lines in one string, with a slot of offset and length for each line. New text goes to
 * the end of the string; removing or replacing a line only changes slots and adds the old length
 * to unused_. When enough is unused, compactIfMostlyUnused copies the live text into a new string.
 * Slots may share the same bytes.
 */
#include "core/text_lines.h"

#include <algorithm>
#include <unordered_map>

namespace core {
namespace {

// Below this many unused bytes a block is never compacted: small lists change line by line.
constexpr std::size_t kCompactFrom = 64 * 1024;

} // namespace

TextLines::TextLines(const std::vector<std::string>& lines) {
    std::size_t bytes = 0;
    for (const std::string& line : lines)
        bytes += line.size();
    reserve(lines.size(), bytes);
    for (const std::string& line : lines)
        push_back(line);
}

void TextLines::reserve(std::size_t lines, std::size_t bytes) {
    slots_.reserve(lines);
    text_.reserve(bytes);
}

void TextLines::push_back(std::string_view line) {
    build([&](std::string& text) { text += line; });
}

void TextLines::repeat(std::size_t i) {
    // Copies only the slot, so both lines refer to the same bytes.
    slots_.push_back(slots_[i]);
}

void TextLines::insert(std::size_t at, std::string_view line) {
    push_back(line);
    // push_back has put the text and its slot at the end; only the slot moves to `at`.
    const Slot slot = slots_.back();
    slots_.pop_back();
    slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(at), slot);
}

void TextLines::erase(std::size_t at) {
    unused_ += slots_[at].length;
    slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(at));
    compactIfMostlyUnused();
}

void TextLines::replace(std::size_t at, std::string_view line) {
    unused_ += slots_[at].length;
    push_back(line);
    slots_[at] = slots_.back();
    slots_.pop_back();
    compactIfMostlyUnused();
}

void TextLines::clear() {
    text_.clear();
    slots_.clear();
    unused_ = 0;
}

void TextLines::append(const TextLines& other) {
    // Taken before the text grows: the other list's offsets count from its own start.
    const auto shift = static_cast<std::uint32_t>(text_.size());
    text_ += other.text_;
    slots_.reserve(slots_.size() + other.slots_.size());
    for (const Slot& slot : other.slots_)
        slots_.push_back({slot.offset + shift, slot.length});
    unused_ += other.unused_;
}

void TextLines::reorder(const std::vector<std::uint32_t>& order) {
    std::vector<Slot> slots;
    slots.reserve(order.size());
    for (const std::uint32_t i : order)
        slots.push_back(slots_[i]);
    slots_ = std::move(slots);
}

void TextLines::compactIfMostlyUnused() {
    // Both limits must be reached: 100 KiB of text waits for 64 KiB unused, 200 KiB for 100 KiB.
    if (unused_ < kCompactFrom || unused_ < text_.size() / 2)
        return;
    std::string text;
    // Shared bytes count again for each erased slot, so unused_ can exceed the text; std::min
    // keeps the difference from wrapping around.
    text.reserve(text_.size() - std::min(unused_, text_.size()));
    std::unordered_map<std::uint64_t, std::uint32_t> moved; // shared lines stay shared
    for (Slot& slot : slots_) {
        const std::uint64_t bytes = (std::uint64_t{slot.offset} << 32) | slot.length;
        // The new offset is the size before the append, which is where the line will start.
        const auto [place, added] = moved.try_emplace(bytes, static_cast<std::uint32_t>(text.size()));
        if (added)
            text.append(text_, slot.offset, slot.length);
        slot.offset = place->second;
    }
    text_ = std::move(text);
    unused_ = 0;
}

} // namespace core
