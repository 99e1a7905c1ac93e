#pragma once
// Encoding and decoding a fixed-size record field by field, in file order. Both cursors take a field by the
// same call, so that one list of a record's fields serves writing and reading alike.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace core {

class FieldWriter {
public:
    explicit FieldWriter(std::span<char> out) : out_(out) {}
    template <std::size_t N> void operator()(const std::array<char, N>& field) {
        std::ranges::copy(field, out_.begin() + static_cast<std::ptrdiff_t>(at_));
        at_ += N;
    }

private:
    std::span<char> out_;
    std::size_t at_ = 0;
};

class FieldReader {
public:
    explicit FieldReader(std::span<const char> in) : in_(in) {}
    template <std::size_t N> void operator()(std::array<char, N>& field) {
        std::copy_n(in_.begin() + static_cast<std::ptrdiff_t>(at_), N, field.begin());
        at_ += N;
    }

private:
    std::span<const char> in_;
    std::size_t at_ = 0;
};

} // namespace core
