#pragma once
// The font of the dialogs. Templates are laid out in dialog units of fixed size (kDialogBaseUnitX by
// kDialogBaseUnitY pixels), which the old dialog manager derived from its dialog font: its average character
// width and its height. The face and size chosen here measure no more than those units, with capitals narrow
// enough that a list column holds fifteen of them ("WÄHRUNG CHF/DEM") where the lists were laid out for it.

#include <QFont>

namespace platform::qt {

// The dialog font: the first installed face of a short list of narrow sans faces (else the system's sans
// face), at the largest pixel size whose height fits the vertical base unit, narrowed where it is wider than
// the first choice.
QFont dialogFont();

} // namespace platform::qt
