#pragma once
// The stored password: a version byte, a random salt, a PBKDF2-HMAC-SHA256 digest and a check byte in the
// 26-byte field. All zero means that no password is defined. A typed password is never kept in clear.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

using PasswordField = std::array<std::uint8_t, 26>;

// Passwords are at most this many characters long.
inline constexpr int kPasswordLength = 24;

bool passwordDefined(const PasswordField& field);

// What a stored field holds: no password, a password that a typed one can be checked against, or a field
// that cannot be read (an unknown version, or contents its check byte does not confirm), so that no typed
// password could ever match it.
enum class PasswordFieldState { none, readable, unreadable };
PasswordFieldState passwordFieldState(const PasswordField& field);

// The field for `password` with a fresh salt; nothing when no random salt could be drawn.
std::optional<PasswordField> digestPassword(std::string_view password);

// Whether `typed` is the password the field holds; exact, case matters. An unreadable field never matches.
bool passwordMatches(const PasswordField& field, std::string_view typed);

} // namespace core
