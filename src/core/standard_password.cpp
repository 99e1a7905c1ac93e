/*
 * Reads the standard password from the profile and falls back to the shipped one when the entry is
 * unusable.
 */
#include "core/standard_password.h"

#include "core/password_digest.h"
#include "core/profile.h"

namespace core {
namespace {

// Characters of a UTF-8 text.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    // Skips UTF-8 continuation bytes (10xxxxxx), so "ä" with its two bytes counts once.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

std::string configuredStandardPassword(const DataDir& dir) {
    const auto value = readProfileValue(dir, "tickora", "standardPassword");
    if (!value || value->empty() || characterCount(*value) > static_cast<std::size_t>(kPasswordLength))
        return std::string(kShippedStandardPassword);
    return *value;
}

} // namespace core
