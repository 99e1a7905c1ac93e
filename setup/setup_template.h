#pragma once
// The template of the installer's modeless dialog "SETUP".

#include "platform/dialog_template.h"

namespace setup {

inline constexpr int kStatusText = 101;
inline constexpr int kPercentageBar = 102;
inline constexpr int kDirectoryField = 103;
inline constexpr int kDirectoryLength = 144;

const platform::DialogTemplate& setupTemplate();

} // namespace setup
