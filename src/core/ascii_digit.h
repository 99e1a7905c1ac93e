#pragma once
// Digits in record fields and typed input are ASCII only; std::isdigit would depend on the locale and on a
// cast of bytes above 0x7F.

namespace core {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace core
