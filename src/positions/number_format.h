#pragma once
// The number texts are shared with the layers below positions (the chart tables); positions code names them
// here as before.

#include "core/number_format.h"

namespace positions {

using core::formatAmount;
using core::formatPrice;
using core::Padding;

} // namespace positions
