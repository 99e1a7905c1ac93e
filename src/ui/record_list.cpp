/*
 * Searches the list for the first line with the record number. With a number of 0 or less the loop
 * never runs, so found stays -1 and the selection is cleared.
 */
#include "ui/record_list.h"

#include "core/list_line.h"
#include "platform/dialog.h"

namespace ui {

void selectRecordLine(platform::Dialog& dialog, int listId, int recordNumber) {
    int found = -1;
    for (int i = 0, count = dialog.itemCount(listId); recordNumber > 0 && i < count && found < 0; ++i)
        if (const auto line = dialog.itemText(listId, i); line && core::recordNumberOfLine(*line) == recordNumber)
            found = i;
    // The selection is set only when it differs from the current one.
    if (dialog.currentSelection(listId) != found)
        dialog.setCurrentSelection(listId, found);
}

} // namespace ui
