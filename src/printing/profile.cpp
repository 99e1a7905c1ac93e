/*
 * Looks up one value in the text of a profile file and splits a printer entry into its parts.
 * readProfileString loads the whole file and hands it to profileString, which walks the lines once
 * and returns at the first match. No state is kept between calls, so a changed file shows at the
 * next read.
 */
#include "printing/profile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace printing {
namespace {

constexpr std::size_t kValueLimit = 80;

std::string_view trim(std::string_view text) {
    // The carriage return counts as blank because the file is read in binary mode, where lines
    // ending in "\r\n" keep it.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool sameText(std::string_view a, std::string_view b) {
    // std::tolower needs values in the range of unsigned char; a plain char above 127 could arrive
    // negative.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

std::optional<std::string> profileString(std::string_view content, std::string_view section, std::string_view key) {
    bool inSection = false;
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        const std::string_view line = trim(content.substr(0, end));
        content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
        if (line.starts_with('[')) {
            const std::size_t close = line.find(']');
            // A header without "]" also closes the section before it.
            inSection = close != std::string_view::npos && sameText(trim(line.substr(1, close - 1)), section);
            continue;
        }
        const std::size_t equals = line.find('=');
        // The split is at the first "=", so "a=b=c" has the value "b=c".
        if (inSection && equals != std::string_view::npos && sameText(trim(line.substr(0, equals)), key))
            return std::string(trim(line.substr(equals + 1)).substr(0, kValueLimit));
    }
    return std::nullopt;
}

std::optional<std::string> readProfileString(const std::filesystem::path& file, std::string_view section,
                                             std::string_view key) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return profileString(content, section, key);
}

DeviceEntry parseDeviceEntry(std::string_view entry) {
    DeviceEntry out;
    // Two commas are looked for at most, so "Laser,drv,a,b" gives the port "a,b".
    const std::size_t first = entry.find(',');
    out.device = entry.substr(0, first);
    if (first == std::string_view::npos)
        return out;
    entry.remove_prefix(first + 1);
    const std::size_t second = entry.find(',');
    out.driver = entry.substr(0, second);
    if (second != std::string_view::npos)
        out.port = entry.substr(second + 1);
    return out;
}

} // namespace printing
