#pragma once
// The transcript of a paint: what a window drew, one primitive per line (docs/script.md, "paint").

#include "platform/headless/recording_surface.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// "paint <window> <width>x<height>", then one line per record, each starting with two blanks and the
// primitive's name.
std::vector<std::string> paintLines(std::string_view window, Size size, const std::vector<DrawRecord>& records);

// One record as its transcript line, without the two leading blanks.
std::string paintLine(const DrawRecord& record);

} // namespace platform
