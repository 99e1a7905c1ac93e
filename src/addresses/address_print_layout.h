#pragma once
// The arithmetic of labels and letters: where a label sits on its sheet and which lines make up the
// address block of a label or of a letter for a window envelope.

#include "addresses/address_record.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace addresses {

// The distance between two labels in printer pixels: the label length in millimetres.
int labelPitch(int lengthMillimetres, int centimetrePixels);

// The place of a label on its sheet (0 first) and whether it begins a new sheet after the first.
int labelOnSheet(int counter, int labelsPerSheet);
bool labelBeginsSheet(int counter, int labelsPerSheet);

// The first line of a letter's address block below the top margin: 3.5 centimetre units for the C4 format
// (0), 7 for any other.
int letterBlockTop(int letterFormat, int centimetrePixels);

// One line of an address block (Windows-1252) and how many lines it lies below the previous one.
struct BlockLine {
    std::string text;
    int linesDown;
};
// Anrede, name, Zusatz 1, Zusatz 2 (only when there is one), a blank line, street, postal code and town, and
// after another blank line the country (only when there is one).
std::vector<BlockLine> addressBlock(const AddressRecord& record);

// The remark of the full information page: four lines of 50 characters, each up to its first NUL.
std::array<std::string_view, 4> remarkLines(const AddressRecord& record);

} // namespace addresses
