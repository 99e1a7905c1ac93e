#pragma once
#include "platform/dialog_template.h"

namespace resources {
// "AKTTYP": the type filter; radio buttons 101 (all types) to 114 in the order of the type names.
const platform::DialogTemplate& akttypTemplate();

// The control numbers of "AKTTYP", which its procedure uses too.
namespace akttyp {
inline constexpr int kFirstButton = 101; // all types; the type names follow in their order
inline constexpr int kChoose = 115;
inline constexpr int kHelp = 116;
inline constexpr int kBack = 117;
} // namespace akttyp
} // namespace resources
