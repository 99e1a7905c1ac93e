#pragma once
// A dialog that shows one record beside a list of records keeps the list's selection on the record shown.

namespace platform {
class Dialog;
}

namespace ui {

// Selects the line of the list that carries the record number (core/list_line.h); no line when none does or
// the number is 0 (a new record).
void selectRecordLine(platform::Dialog& dialog, int listId, int recordNumber);

} // namespace ui
