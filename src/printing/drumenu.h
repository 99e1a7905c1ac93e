#pragma once
// The print layout dialog: lines per page, margins, labels, letter format and the fonts of the print roles.

#include "platform/dialog.h"
#include "platform/message.h"

#include <string>
#include <string_view>

namespace printing {

bool DRUMENUMSGPROC(platform::Dialog& dialog, const platform::Message& message);

// The faces of the font enumeration pass through here one at a time; each goes into the face list.
// Returns 0 (stop) when the enumeration comes round to its first face again.
struct FaceEnumeration {
    platform::Dialog* dialog = nullptr;
    std::string first;
};
int FONTFUNC1(std::string_view face, FaceEnumeration& enumeration);

// Shows each role button in its role's font.
void applyRoleFonts(platform::Dialog& dialog);

// Runs the dialog; 1 when the layout was stored.
int openPrintLayout();

} // namespace printing
