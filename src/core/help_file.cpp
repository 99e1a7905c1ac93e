#include "core/help_file.h"

#include "core/file_io.h"

#include <cstdio>
#include <system_error>

namespace core {
namespace {

// Plain ASCII ranges, so the locale cannot let other bytes through unencoded.
bool keepsItsByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

} // namespace

std::optional<std::filesystem::path> findHelpFile(const DataDir& programDir,
                                                  const std::vector<std::filesystem::path>& fallbacks) {
    // The name found must also be a regular file; a directory of that name falls through to the
    // fallbacks.
    if (const auto own = programDir.find(kHelpFileName); own && fileExists(*own))
        return own;
    for (const std::filesystem::path& dir : fallbacks)
        if (fileExists(dir / kHelpFileName))
            return (dir / kHelpFileName).lexically_normal();
    return std::nullopt;
}

// Topic 7 gives "topic-007"; a number above 999 keeps all its digits.
std::string helpAnchor(int topic) {
    char text[16];
    std::snprintf(text, sizeof text, "topic-%03d", topic);
    return text;
}

std::string helpAddress(const std::filesystem::path& file, int topic) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    std::string address = "file://";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : (error ? file : absolute).string()) {
        // Unsigned, since a negative char would index outside kHex. A space becomes %20, and the
        // UTF-8 bytes C3 A4 become %C3%A4.
        const auto byte = static_cast<unsigned char>(c);
        if (keepsItsByte(byte)) {
            address += c;
        } else {
            address += '%';
            address += kHex[byte >> 4];
            address += kHex[byte & 0x0F];
        }
    }
    if (topic != kHelpContents)
        address += "#" + helpAnchor(topic);
    return address;
}

} // namespace core
