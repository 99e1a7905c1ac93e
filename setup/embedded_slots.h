#pragma once
// The slot block inside the installer's own program file. setup-config finds it there and writes a
// configured copy; the running installer reads the values its file was given.

#include "setup/slot_block.h"

namespace setup {

// The slot block as the program file holds it (read from memory, never folded in at compile time).
SlotBlock embeddedSlotBlock();

} // namespace setup
