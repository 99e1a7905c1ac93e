/*
 * Keeps the one program state that its callers share, created at the first call, and recounts its
 * positions on request.
 */
#include "shell/program.h"

#include "positions/position_file.h"

namespace shell {

Program& program() {
    static Program state;
    return state;
}

void refreshPositionCount() {
    program().positionCount = positions::positionCount(program().dir);
}

} // namespace shell
