#pragma once

#include <algorithm>
#include <span>
#include <string_view>

namespace core {

// Text fields of the record files are NUL-padded and carry no terminator when full.
inline std::string_view fieldText(std::span<const char> field) {
    const auto end = std::find(field.begin(), field.end(), '\0');
    return {field.data(), static_cast<std::size_t>(end - field.begin())};
}

// Stores at most field.size() - keep bytes of `text` and pads the rest with NUL.
inline void setFieldText(std::span<char> field, std::string_view text, std::size_t keep = 0) {
    const std::size_t length = std::min(text.size(), field.size() - keep);
    std::fill(std::copy_n(text.begin(), length, field.begin()), field.end(), '\0');
}

} // namespace core
