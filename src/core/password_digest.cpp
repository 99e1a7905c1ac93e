#include "core/password_digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <span>

namespace core {
namespace {

constexpr std::uint8_t kVersion = 1;
constexpr std::size_t kSaltSize = 9;
constexpr std::size_t kDigestOffset = 1 + kSaltSize;
constexpr std::size_t kDigestSize = std::tuple_size_v<PasswordField> - kDigestOffset;
constexpr int kIterations = 200000;

static_assert(kDigestSize == 16);

bool derive(std::string_view password, std::span<const std::uint8_t, kSaltSize> salt,
            std::span<std::uint8_t, kDigestSize> out) {
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                             static_cast<int>(salt.size()), kIterations, EVP_sha256(), static_cast<int>(out.size()),
                             out.data()) == 1;
}

} // namespace

bool passwordDefined(const PasswordField& field) {
    return std::any_of(field.begin(), field.end(), [](std::uint8_t byte) { return byte != 0; });
}

std::optional<PasswordField> digestPassword(std::string_view password) {
    PasswordField field{};
    field[0] = kVersion;
    const std::span<std::uint8_t, kSaltSize> salt{field.data() + 1, kSaltSize};
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
        return std::nullopt;
    if (!derive(password, salt, std::span<std::uint8_t, kDigestSize>{field.data() + kDigestOffset, kDigestSize}))
        return std::nullopt;
    return field;
}

bool passwordMatches(const PasswordField& field, std::string_view typed) {
    if (field[0] != kVersion)
        return false;
    std::array<std::uint8_t, kDigestSize> digest{};
    if (!derive(typed, std::span<const std::uint8_t, kSaltSize>{field.data() + 1, kSaltSize}, digest))
        return false;
    const bool same = CRYPTO_memcmp(digest.data(), field.data() + kDigestOffset, kDigestSize) == 0;
    OPENSSL_cleanse(digest.data(), digest.size());
    return same;
}

} // namespace core
