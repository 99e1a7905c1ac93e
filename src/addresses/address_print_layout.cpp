/*
 * Works out positions and lines without printing anything. The label functions expect a running
 * counter that starts at 0, and the linesDown values of an address block are meant to be added up
 * from line to line.
 */
#include "addresses/address_print_layout.h"

#include "core/fixed_text.h"

#include <algorithm>
#include <string>

namespace addresses {
namespace {

constexpr int kC4 = 0;
constexpr int kC4TopTenths = 35;
constexpr int kOtherTopTenths = 70;
constexpr std::size_t kRemarkLineLength = 50;

int sheetSize(int labelsPerSheet) {
    // A setting of 0 or less counts as one label per sheet, which keeps the modulo in labelOnSheet
    // from dividing by zero.
    return std::max(labelsPerSheet, 1);
}

} // namespace

int labelPitch(int lengthMillimetres, int centimetrePixels) {
    // Multiplied before dividing to keep the fraction: 36 mm at 236 pixels per centimetre gives
    // 8496 / 10 = 849, while 36 / 10 first would give 708.
    return lengthMillimetres * centimetrePixels / 10;
}

int labelOnSheet(int counter, int labelsPerSheet) {
    return counter % sheetSize(labelsPerSheet);
}

bool labelBeginsSheet(int counter, int labelsPerSheet) {
    // With 3 labels per sheet, counters 3 and 6 begin a sheet.
    return counter != 0 && labelOnSheet(counter, labelsPerSheet) == 0;
}

int letterBlockTop(int letterFormat, int centimetrePixels) {
    return (letterFormat == kC4 ? kC4TopTenths : kOtherTopTenths) * centimetrePixels / 10;
}

std::vector<BlockLine> addressBlock(const AddressRecord& record) {
    std::vector<BlockLine> lines{{std::string(record.text(Field::anrede)), 0},
                                 {std::string(record.text(Field::name)), 1},
                                 {std::string(record.text(Field::zusatz1)), 1}};
    // An empty Zusatz 2 is left out and the lines below move up, whereas an empty Zusatz 1 keeps
    // its line.
    if (!record.text(Field::zusatz2).empty())
        lines.push_back({std::string(record.text(Field::zusatz2)), 1});
    lines.push_back({std::string(record.text(Field::strasse)), 2});
    lines.push_back({std::string(record.text(Field::plz)) + " " + std::string(record.text(Field::ort)), 1});
    if (!record.text(Field::land).empty())
        lines.push_back({std::string(record.text(Field::land)), 2});
    return lines;
}

std::array<std::string_view, 4> remarkLines(const AddressRecord& record) {
    const FieldPlace place = placeOf(Field::bemerkung);
    const std::span<const char> remark = record.bytes().subspan(place.offset, place.width);
    std::array<std::string_view, 4> lines;
    // Each 50-byte piece ends at its own first NUL, so a NUL in one does not hide the text of the
    // next.
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = core::fieldText(remark.subspan(i * kRemarkLineLength, kRemarkLineLength));
    return lines;
}

} // namespace addresses
