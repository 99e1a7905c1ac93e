#pragma once
// Drawing on the printed page. Positions are printer pixels before the margins; the margins of the print
// layout are added here, to every text and line.

#include "core/persisted_settings.h"
#include "platform/dialog.h"
#include "printing/print_state.h"

#include <string>
#include <string_view>

namespace printing {

// Texts from here on are placed by their right edge (true) or left edge (false).
void setRightAligned(bool right);

// Draws `text` in the font of `role`, scaled for the printer, and takes that font's line height. With
// `separator` a column line runs beside the text from half a line above to half a line below. An empty
// text draws nothing and keeps the line height.
void printText(int x, int y, std::string_view text, Role role, bool separator);

void printRule(int x1, int y1, int x2, int y2);

// Caption at the left start and the value's first `length` characters 6 cm to the right, both in normal
// text on the current line; then `advance` lines down.
void printCaptionValue(std::string_view caption, std::string_view value, std::size_t length, int advance);

// `text` (at most 199 characters) at x on the current line, then `advance` lines down.
void printTextAdvance(std::string_view text, int x, int advance, Role role);

// The text of a control of `dialog`, at most 499 characters.
std::string readItemText(const platform::Dialog& dialog, int controlId);

// The x of a column: the left start plus `inches`.
int atInches(double inches);

} // namespace printing
