#pragma once
// A record of fixed-width text fields in its file form: NUL-padded Windows-1252 texts at fixed offsets; a text
// that fills its field carries no terminator. Every byte is kept as read.

#include "core/fixed_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace addresses {

struct FieldPlace {
    std::size_t offset;
    std::size_t width;
};

// `Places` gives the place of each value of the enum `FieldT`, in enum order.
template <typename FieldT, std::size_t Size, const auto& Places> class TextRecord {
public:
    static constexpr std::size_t kSize = Size;

    static constexpr FieldPlace placeOf(FieldT field) { return Places[static_cast<std::size_t>(field)]; }

    static TextRecord fromBytes(std::span<const char, Size> bytes) {
        TextRecord record;
        std::ranges::copy(bytes, record.bytes_.begin());
        return record;
    }

    std::span<const char, Size> bytes() const { return bytes_; }

    // Up to the first NUL or the end of the field.
    std::string_view text(FieldT field) const {
        const FieldPlace place = placeOf(field);
        return core::fieldText(std::span<const char>(bytes_).subspan(place.offset, place.width));
    }
    // Cut to the field width; the rest of the field becomes NUL.
    void setText(FieldT field, std::string_view cp1252) {
        const FieldPlace place = placeOf(field);
        core::setFieldText(std::span<char>(bytes_).subspan(place.offset, place.width), cp1252);
    }
    // Its first byte is NUL.
    bool empty() const { return bytes_[0] == '\0'; }

    friend bool operator==(const TextRecord&, const TextRecord&) = default;

private:
    std::array<char, Size> bytes_{};
};

} // namespace addresses
