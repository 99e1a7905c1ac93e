#include "setup/embedded_slots.h"

namespace setup {
namespace {

// The only copy of the shipped block in the program file. Not const, so that no debugging information
// records its value a second time.
SlotBlock slotImage = shippedSlotBlock();

} // namespace

SlotBlock embeddedSlotBlock() {
    // A volatile read makes the compiler load the bytes from the file's image instead of using the values it
    // knows, which a configured copy has changed.
    const volatile unsigned char* image = slotImage.data();
    SlotBlock block{};
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = image[i];
    return block;
}

} // namespace setup
