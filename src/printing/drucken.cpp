#include "printing/drucken.h"

#include "printing/print_state.h"

namespace printing {

// Any command stops the run after the current row.
bool DRUCKENMSGPROC(platform::Dialog&, const platform::Message& message) {
    if (message.kind != platform::MessageKind::Command && message.kind != platform::MessageKind::Close)
        return false;
    printState().continuing = false;
    return true;
}

} // namespace printing
