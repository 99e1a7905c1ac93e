#pragma once
#include "platform/dialog_template.h"

namespace resources {
// "AKTTAG": the current day.
const platform::DialogTemplate& akttagTemplate();

// The control numbers of "AKTTAG", which its procedure uses too.
namespace akttag {
inline constexpr int kDayField = 101;
inline constexpr int kSet = 1;
inline constexpr int kSystemDate = 110;
inline constexpr int kHelp = 108;
inline constexpr int kBack = 107;
} // namespace akttag
} // namespace resources
