#pragma once
// The font of the dialogs. Templates are laid out in dialog units of fixed size (kDialogBaseUnitX by
// kDialogBaseUnitY pixels), which the old dialog manager derived from its dialog font: its average character
// width and its height. So the face and size chosen here are those whose own base units agree with the fixed
// ones, and whose capitals are narrow enough that list columns hold the texts they were laid out for.

#include "platform/surface.h"

#include <QFont>

namespace platform::qt {

// The dialog font: the first installed face of a short list of narrow sans faces, at the largest pixel size
// whose height fits the vertical base unit.
QFont dialogFont();

// Base units as the old dialog manager measured a font: half the rounded average width of the 52 letters,
// and the font's height.
Size measuredBaseUnits(const QFont& font);

} // namespace platform::qt
