#pragma once
// The quick info list and the detail information of a position on paper, with the printer ready.

namespace evaluation {

// Connects the quick info printout to the print kinds of the ten quick info kinds, and the detail
// information's printouts to theirs.
void registerPrintouts();

// The print kinds of the detail list and of the overall overview.
void registerDetailPrintouts();

} // namespace evaluation
