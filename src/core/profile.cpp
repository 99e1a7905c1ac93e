/*
 * Looks up single values in an ini-style text. readProfile loads the file into memory up to a size
 * limit, and profileValue walks that text line by line, remembering only whether it is inside the
 * wanted section. Nothing is cached: each readProfileValue call reads the file again.
 */
#include "core/profile.h"

#include "core/ascii_case.h"
#include "core/cp1252.h"
#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace core {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

std::optional<std::string> profileValue(std::string_view text, std::string_view section, std::string_view key,
                                        std::size_t maxBytes) {
    bool inSection = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // Without a further newline `end` is npos, and substr then takes the rest, so a last line
        // without a line end counts too.
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const auto close = line.find(']');
            // Every bracket line decides anew, so a section that appears twice is searched in both
            // places; a line without a closing bracket ends the section.
            inSection =
                close != std::string_view::npos && equalIgnoringAsciiCase(trimmed(line.substr(1, close - 1)), section);
            continue;
        }
        // Only the first '=' separates, so "a=b=c" gives the value "b=c". The value is cut to
        // maxBytes before the conversion to UTF-8, so the cut cannot split a converted character.
        const auto equals = line.find('=');
        if (inSection && equals != std::string_view::npos &&
            equalIgnoringAsciiCase(trimmed(line.substr(0, equals)), key))
            return toUtf8(trimmed(line.substr(equals + 1)).substr(0, maxBytes));
    }
    return std::nullopt;
}

FileStatus readProfile(const DataDir& dir, std::string& text) {
    text.clear();
    const auto path = dir.find(kProfileFileName);
    FileHandle file(*path, O_RDONLY);
    if (!file.isOpen())
        return errno == ENOENT ? FileStatus::notFound : FileStatus::ioError;
    struct stat info {};
    const bool sized = ::fstat(file.fd(), &info) == 0;
    // The reported size, capped at the limit, sets how much is read; if fstat fails, the limit
    // itself does.
    text.resize(sized ? std::min(static_cast<std::size_t>(info.st_size), kMaxProfileSize) : kMaxProfileSize);
    const long got = readFully(file.fd(), text);
    // Drops the unread rest of the buffer, which would otherwise stay in the text as NUL bytes.
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return got < 0 ? FileStatus::ioError : FileStatus::ok;
}

std::optional<std::string> readProfileValue(const DataDir& dir, std::string_view section, std::string_view key) {
    std::string text;
    if (readProfile(dir, text) != FileStatus::ok)
        return std::nullopt;
    return profileValue(text, section, key);
}

} // namespace core
