#pragma once

#include "core/fixed_text.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace core {

// Files hold Windows-1252 bytes, the user interface holds UTF-8; these two convert at the file boundary.
// The five bytes the code page leaves undefined map to the C1 control of the same number, so any byte
// sequence survives a round trip.
std::string toUtf8(std::string_view cp1252);
// The same, appended to `out`: list lines are built of many fields without a string for each.
void appendAsUtf8(std::string& out, std::string_view cp1252);

// Characters the code page cannot hold, and malformed UTF-8, become '?'.
std::string toCp1252(std::string_view utf8);
// Nothing when a character cannot be held or the text is no well-formed UTF-8: for values that must be
// stored as typed.
std::optional<std::string> toCp1252Exactly(std::string_view utf8);

// A NUL-padded text field of a record, as UTF-8.
inline std::string fieldUtf8(std::span<const char> field) {
    return toUtf8(fieldText(field));
}

char32_t cp1252ToUnicode(unsigned char byte);

// Whether every byte sequence of `bytes` is well-formed UTF-8 (plain ASCII is).
bool isUtf8(std::string_view bytes);

} // namespace core
