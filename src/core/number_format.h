#pragma once
// The number texts of lists, tables and files: prices and amounts with two decimals.

#include <string>

namespace core {

// How the integer part is padded on the left: '_' for list columns, nothing, or '0' for the price field.
enum class Padding { underscores = 0, none = 1, zeros = 2 };

// Appends `value` with two decimals, integer part padded to 5 places; further decimals are cut, not rounded,
// once the integer part has more than two digits. A negative value gets a '-' in front of its digits.
void formatPrice(double value, std::string& buffer, Padding mode);

// Appends `value` with two decimals rounded half up, integer part padded to 9 places.
void formatAmount(double value, std::string& buffer, Padding mode);

} // namespace core
