/*
 * Locates, checks, reads and changes the block of fixed-width configuration slots inside raw
 * bytes. The table kSlots drives everything: the place of a slot follows from the widths before
 * it, so reader, writer and search agree as long as they share that table. A block is recognised
 * by its headers alone, never by its values, which is why a configured copy can be found and
 * configured again. Reordering slots or changing a width makes blocks written with the old table
 * unrecognisable.
 */
#include "setup/slot_block.h"

#include "core/ascii_case.h"

#include <algorithm>

namespace setup {
namespace {

// Sums header and width of the slots before this one. For index 2, slot '3', that is (5 + 1) + (5
// + 2) = 13.
std::size_t slotOffset(std::size_t index) {
    std::size_t offset = 0;
    for (std::size_t i = 0; i < index; ++i)
        offset += kSlotHeaderSize + kSlots[i].width;
    return offset;
}

} // namespace

SlotValues shippedSlotValues() {
    SlotValues values;
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        values[i] = std::string(kSlots[i].shipped);
        values[i].resize(kSlots[i].width, ' ');
    }
    return values;
}

std::optional<std::size_t> slotIndex(char id) {
    id = core::upperAscii(id);
    for (std::size_t i = 0; i < kSlots.size(); ++i)
        if (kSlots[i].id == id)
            return i;
    return std::nullopt;
}

bool isSlotBlock(std::span<const unsigned char> bytes) {
    // This check comes first because the loop reads headers up to the last slot without further
    // bounds checks. Bytes after the block are allowed, which findSlotBlock relies on when it
    // passes the whole rest of a file.
    if (bytes.size() < kSlotBlockSize)
        return false;
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        const unsigned char* slot = bytes.data() + slotOffset(i);
        // The length byte counts marker, slot character and value but not itself: 4 + 1 = 5 for
        // the first slot, 4 + 150 = 154 for the widest. A width above 251 would not fit in the
        // byte.
        if (slot[0] != kSlotHeaderSize - 1 + kSlots[i].width ||
            !std::equal(kSlotMarker.begin(), kSlotMarker.end(), slot + 1) ||
            slot[kSlotHeaderSize - 1] != static_cast<unsigned char>(kSlots[i].id))
            return false;
    }
    return true;
}

std::optional<SlotValues> readSlotBlock(std::span<const unsigned char> bytes) {
    if (!isSlotBlock(bytes))
        return std::nullopt;
    SlotValues values;
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        const unsigned char* value = bytes.data() + slotOffset(i) + kSlotHeaderSize;
        values[i].assign(reinterpret_cast<const char*>(value), kSlots[i].width);
    }
    return values;
}

std::optional<std::size_t> findSlotBlock(std::span<const unsigned char> file) {
    std::optional<std::size_t> found;
    // A block can only begin with the length byte of the first slot, here 5, so the full check
    // runs just at those bytes.
    const unsigned char first = kSlotHeaderSize - 1 + kSlots[0].width;
    for (auto it = std::find(file.begin(), file.end(), first); it != file.end();
         it = std::find(it + 1, file.end(), first)) {
        const auto offset = static_cast<std::size_t>(it - file.begin());
        if (!isSlotBlock(file.subspan(offset)))
            continue;
        if (found)
            return std::nullopt;
        found = offset;
    }
    return found;
}

std::string writeSlotValue(std::span<unsigned char, kSlotBlockSize> block, char id, std::string_view value) {
    const auto index = slotIndex(id);
    if (!index)
        return std::string("Einen Slot ") + id + " gibt es nicht.";
    const SlotSpec& slot = kSlots[*index];
    // Both refusals come before the first write, so a failed call leaves the block untouched.
    if (value.size() > slot.width)
        return std::string("Der Wert von Slot ") + slot.id + " hat " + std::to_string(value.size()) +
               " Zeichen; der Slot fasst " + std::to_string(slot.width) + ".";
    unsigned char* out = block.data() + slotOffset(*index) + kSlotHeaderSize;
    // The copy returns the end of the value and the fill blanks the rest of the slot, so nothing
    // of a longer earlier value remains. An empty value blanks the whole slot.
    std::fill(std::copy(value.begin(), value.end(), out), out + slot.width, static_cast<unsigned char>(' '));
    return {};
}

} // namespace setup
