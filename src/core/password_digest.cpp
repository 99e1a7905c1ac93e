/*
 * Turns a password into a salted PBKDF2 digest packed in one field, and checks typed input against
 * such a field later. Creating draws the salt, derives the digest from it and writes the check
 * byte last, because that byte covers all the others. Checking first confirms version and check
 * byte, then derives again with the stored salt and compares the results. The functions share no
 * state: the field carries everything a later check needs, except the iteration count.
 */
#include "core/password_digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <span>

namespace core {
namespace {

constexpr std::size_t kDigestSize = 16;
// Not stored in the field: with another count, passwords stored earlier no longer match unless
// kVersion changes too.
constexpr int kIterations = 200000;

// Version 2, a salt of 8 bytes, the digest, and a CRC-8 over the 25 bytes before it, which finds any changed
// byte. Fields of an earlier layout (version 1 had no check byte) are not read: the user defines a new
// password instead.
constexpr std::uint8_t kVersion = 2;
constexpr std::size_t kSaltSize = 8;
constexpr std::size_t kDigestOffset = 1 + kSaltSize;
static_assert(kDigestOffset + kDigestSize + 1 == std::tuple_size_v<PasswordField>);

// Highest bit first, starting from 0: the single byte 0x01 is shifted up to 0x80, and the eighth
// step then yields 0x07.
std::uint8_t crc8(std::span<const std::uint8_t> bytes) {
    std::uint8_t crc = 0;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint8_t>((crc & 0x80) != 0 ? (crc << 1) ^ 0x07 : crc << 1);
    }
    return crc;
}

std::span<const std::uint8_t> checkedPart(const PasswordField& field) {
    return std::span(field).first(field.size() - 1);
}

bool readable(const PasswordField& field) {
    return field[0] == kVersion && crc8(checkedPart(field)) == field.back();
}

bool derive(std::string_view password, std::span<const std::uint8_t> salt, std::span<std::uint8_t> out) {
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                             static_cast<int>(salt.size()), kIterations, EVP_sha256(), static_cast<int>(out.size()),
                             out.data()) == 1;
}

} // namespace

bool passwordDefined(const PasswordField& field) {
    return std::any_of(field.begin(), field.end(), [](std::uint8_t byte) { return byte != 0; });
}

PasswordFieldState passwordFieldState(const PasswordField& field) {
    // Asked first: an all-zero field has version 0 and would otherwise be reported as unreadable.
    if (!passwordDefined(field))
        return PasswordFieldState::none;
    return readable(field) ? PasswordFieldState::readable : PasswordFieldState::unreadable;
}

std::optional<PasswordField> digestPassword(std::string_view password) {
    PasswordField field{};
    field[0] = kVersion;
    const auto salt = std::span(field).subspan(1, kSaltSize);
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
        return std::nullopt;
    if (!derive(password, salt, std::span(field).subspan(kDigestOffset, kDigestSize)))
        return std::nullopt;
    field.back() = crc8(checkedPart(field));
    return field;
}

bool passwordMatches(const PasswordField& field, std::string_view typed) {
    if (!readable(field))
        return false;
    std::array<std::uint8_t, kDigestSize> digest{};
    if (!derive(typed, std::span(field).subspan(1, kSaltSize), digest))
        return false;
    // Takes the same time wherever the digests differ, unlike memcmp, so the duration does not
    // show how much agrees.
    const bool same = CRYPTO_memcmp(digest.data(), field.data() + kDigestOffset, kDigestSize) == 0;
    OPENSSL_cleanse(digest.data(), digest.size());
    return same;
}

} // namespace core
