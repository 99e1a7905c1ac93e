#pragma once
// The configuration slots of the installer. Each slot is a length-prefixed text: one length byte, the marker
// bytes E1 E2 E3, the slot character and the value, padded with blanks to the slot's width (so the length
// byte is 4 + the width). The slots lie one after another in the order of kSlots; a configured copy of the
// installer differs from the shipped one only in the value bytes. Values are Windows-1252.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace setup {

struct SlotSpec {
    char id;
    std::size_t width;
    std::string_view shipped;
};

inline constexpr std::array<SlotSpec, 13> kSlots{{
    {'2', 1, "f"},
    {'1', 2, "01"},
    {'3', 50, "TICKORA V2.0-Setup ..."},
    {'4', 100, "Die Installation von TICKORA V2.0 ist beendet."},
    {'5', 100, "Bitte geben Sie das Installations-Directory ein."},
    {'6', 50, "TICKORA"},
    {'7', 150, "TICKORAX(Tickora)"},
    {'8', 50, "TICKORAX"},
    {'9', 100, "Bitte legen Sie die Diskette Nummer &n ein ..."},
    {'A', 100, "Setup kopiert \\nvon: &q \\nnach: &z"},
    {'B', 11, ""},
    {'C', 50, ""},
    {'D', 50, ""},
}};

inline constexpr std::array<unsigned char, 3> kSlotMarker{0xE1, 0xE2, 0xE3};
inline constexpr std::size_t kSlotHeaderSize = 1 + kSlotMarker.size() + 1;

constexpr std::size_t slotBlockSize() {
    std::size_t size = 0;
    for (const SlotSpec& slot : kSlots)
        size += kSlotHeaderSize + slot.width;
    return size;
}
inline constexpr std::size_t kSlotBlockSize = slotBlockSize();

using SlotBlock = std::array<unsigned char, kSlotBlockSize>;

// The block with the shipped values.
constexpr SlotBlock shippedSlotBlock() {
    SlotBlock block{};
    std::size_t at = 0;
    for (const SlotSpec& slot : kSlots) {
        block[at++] = static_cast<unsigned char>(kSlotHeaderSize - 1 + slot.width);
        for (unsigned char marker : kSlotMarker)
            block[at++] = marker;
        block[at++] = static_cast<unsigned char>(slot.id);
        for (std::size_t i = 0; i < slot.width; ++i)
            block[at++] = static_cast<unsigned char>(i < slot.shipped.size() ? slot.shipped[i] : ' ');
    }
    return block;
}

// The value bytes of each slot, blank-padded, in the order of kSlots.
using SlotValues = std::array<std::string, kSlots.size()>;

// The shipped values, blank-padded (built from the texts, so that the program file holds the block once).
SlotValues shippedSlotValues();

// The index of a slot character in kSlots (either case for the letters); nothing for an unknown one.
std::optional<std::size_t> slotIndex(char id);

// Whether `bytes` start with a whole slot block: every length byte, marker and slot character in place.
bool isSlotBlock(std::span<const unsigned char> bytes);

// The values of a slot block; nothing when the bytes are no slot block.
std::optional<SlotValues> readSlotBlock(std::span<const unsigned char> bytes);

// The offset of the slot block in a program file; nothing when it holds none or more than one.
std::optional<std::size_t> findSlotBlock(std::span<const unsigned char> file);

// Writes a value (Windows-1252) into its slot of the block, padded with blanks; the length byte, the marker
// and the slot character stay. A German error text when the value is longer than the slot or the slot is
// unknown, else empty.
std::string writeSlotValue(std::span<unsigned char, kSlotBlockSize> block, char id, std::string_view value);

} // namespace setup
