#pragma once
// The arithmetic of printed pages: units, margins, the font scale and when a list starts a new page.

namespace printing {

// Pixels per inch the print layout's font sizes were chosen on.
inline constexpr int kScreenPixelsPerInch = 96;

// Printer pixels per screen pixel, whole and at least 1.
int printScale(int printerPixelsPerInch, int screenPixelsPerInch);

// About one centimetre in printer pixels, as the page arithmetic has always taken it (inch * 100 / 256).
int centimetre(int pixelsPerInch);

// A margin in millimetres moves the page by whole centimetres only.
int marginOffset(int millimetres, int centimetrePixels);

// Whether a list row needs a new page (with its header) first: at the start, or when fewer than `reserve`
// lines are left on the page.
bool startsPage(int lineCounter, int reserve, int linesPerPage);

// x of a column separator: right of a right-aligned text, left of a left-aligned one.
int separatorX(int x, int centimetrePixels, bool rightAligned);

// A column's x: the left start plus a number of inches.
int columnX(int leftStart, double inches, int pixelsPerInch);

} // namespace printing
