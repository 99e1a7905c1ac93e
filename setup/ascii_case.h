#pragma once
// Case rules of the installer's names (file names, program names, drive letters): only the ASCII letters
// have a case, as on the installation disks' file system.

#include <algorithm>
#include <string>
#include <string_view>

namespace setup {

constexpr char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = upperAscii(c);
    return out;
}

inline bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return upperAscii(x) == upperAscii(y); });
}

} // namespace setup
