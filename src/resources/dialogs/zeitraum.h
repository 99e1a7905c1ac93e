#pragma once
#include "platform/dialog_template.h"

namespace resources {
// "ZEITRAUM": the evaluation period.
const platform::DialogTemplate& zeitraumTemplate();

// The control numbers of "ZEITRAUM", which its procedure uses too.
namespace zeitraum {
inline constexpr int kFromField = 101;
inline constexpr int kToField = 104;
inline constexpr int kSet = 1;
inline constexpr int kWhole = 110;
inline constexpr int kHelp = 108;
inline constexpr int kBack = 107;
} // namespace zeitraum
} // namespace resources
