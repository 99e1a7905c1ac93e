#pragma once
// The profile "tickora.ini" in the program directory: sections in brackets, "key=value" lines. Names of
// sections and keys match without regard to case; lines starting with ';' are comments.

#include "core/data_dir.h"
#include "core/file_status.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace core {

inline constexpr char kProfileFileName[] = "tickora.ini";
// A larger profile is read up to this size only.
inline constexpr std::size_t kMaxProfileSize = 1 << 20;

// The profile's text (Windows-1252), at most kMaxProfileSize bytes. notFound when there is none; ioError when
// it cannot be read (a directory or FIFO in its place, a read error).
FileStatus readProfile(const DataDir& dir, std::string& text);

// The value (UTF-8, blanks around it removed, at most `maxBytes` bytes of the file) of `key` in `section` of
// a profile's text (Windows-1252).
std::optional<std::string> profileValue(std::string_view text, std::string_view section, std::string_view key,
                                        std::size_t maxBytes = std::string_view::npos);

// The same, read from the program directory's profile; nothing when the file or the entry is missing or the
// file cannot be read.
std::optional<std::string> readProfileValue(const DataDir& dir, std::string_view section, std::string_view key);

} // namespace core
