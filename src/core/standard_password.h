#pragma once
// The standard password: what the password becomes when none is defined at the first start, and what the
// menu command sets. Configured in the profile (section [tickora], key standardPassword).

#include "core/data_dir.h"

#include <string>
#include <string_view>

namespace core {

inline constexpr std::string_view kShippedStandardPassword = "HALMEK";

// The configured standard password; the shipped one when the profile names none, or one that could not be
// typed (empty, or longer than a password may be).
std::string configuredStandardPassword(const DataDir& dir);

} // namespace core
