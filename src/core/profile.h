#pragma once
// The profile "tickora.ini" in the program directory: sections in brackets, "key=value" lines. Names of
// sections and keys match without regard to case; lines starting with ';' are comments.

#include "core/data_dir.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

inline constexpr char kProfileFileName[] = "tickora.ini";

// The value (UTF-8, blanks around it removed) of `key` in `section` of a profile's text (Windows-1252).
std::optional<std::string> profileValue(std::string_view text, std::string_view section, std::string_view key);

// The same, read from the program directory's profile; nothing when the file or the entry is missing.
std::optional<std::string> readProfileValue(const DataDir& dir, std::string_view section, std::string_view key);

} // namespace core
