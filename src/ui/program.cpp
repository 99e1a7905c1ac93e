/*
 * Holds the one shared program state, built on the first call.
 */
#include "ui/program.h"

namespace ui {

Program& program() {
    static Program state;
    return state;
}

} // namespace ui
