#pragma once
// The quote sources of the positions: section [Kursquellen] of the profile tickora.ini, one line
// "POSITIONSNAME=SOURCE" per position, so that the record files keep their layout. Names match the position
// file's names without regard to case.

#include "core/data_dir.h"
#include "core/file_status.h"

#include <string>
#include <string_view>
#include <vector>

namespace quotes {

inline constexpr std::string_view kSourcesSection = "Kursquellen";

struct SourceLine {
    std::string position; // Windows-1252, as the line spells it
    std::string source;   // Windows-1252, blanks around it removed
};

// The lines of the section in a profile's text (Windows-1252), in file order.
std::vector<SourceLine> sourceLines(std::string_view profileText);

// The source of a position (its name as the position file holds it, NULs removed); empty when it has none.
std::string sourceOf(const std::vector<SourceLine>& lines, std::string_view position);

// The profile's text with the section holding exactly `lines` (those with an empty source left out); every
// other section and line stays as it was. A missing section is added at the end; the file's line ends are
// kept (CR LF for a new file).
std::string withSourceLines(std::string_view profileText, const std::vector<SourceLine>& lines);

// Reads the sources from the program directory's profile; notFound (and no lines) without a profile.
core::FileStatus readSourceLines(const core::DataDir& dir, std::vector<SourceLine>& lines);

// Writes the section into the profile, the file replaced in one go.
core::FileStatus storeSourceLines(const core::DataDir& dir, const std::vector<SourceLine>& lines);

} // namespace quotes
