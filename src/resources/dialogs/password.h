#pragma once
#include "platform/dialog_template.h"

namespace resources {
// "PASSWORD": define or change the password; the caption is set when it starts.
const platform::DialogTemplate& passwordTemplate();

// The control numbers of "PASSWORD", which its procedure uses too.
namespace password {
inline constexpr int kOldLabel = 105;
inline constexpr int kOldPassword = 107;
inline constexpr int kNewLabel = 106;
inline constexpr int kNewPassword = 104;
inline constexpr int kSet = 1;
inline constexpr int kHelp = 101;
inline constexpr int kBack = 103;
} // namespace password
} // namespace resources
