/*
 * Stores the position file's current record count in the shared program state.
 */
#include "positions/position_count.h"

#include "positions/position_file.h"
#include "ui/program.h"

namespace positions {

void refreshPositionCount() {
    ui::program().positionCount = positionCount(ui::program().dir);
}

} // namespace positions
