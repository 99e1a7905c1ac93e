#pragma once
// Text placed into an HTML page (the help file, the page that forwards to one of its sections).

#include <string>
#include <string_view>

namespace platform {

// `text` with '&', '<', '>' and '"' written as character references, so that it stays text inside an
// element or a quoted attribute.
std::string htmlText(std::string_view text);

} // namespace platform
