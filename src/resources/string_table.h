#pragma once
// The program's numbered user messages (UTF-8).

#include <string>
#include <string_view>

namespace resources {

// The text of message `id`, or an empty view when the table has no such entry.
std::string_view loadString(int id);

// Message 8014 names the configured standard password between its angle brackets.
std::string standardPasswordMessage(std::string_view standardPassword);

} // namespace resources
