/*
 * Turns raw Windows-1252 records into UTF-8 list lines. Fields are cut while still single-byte,
 * then converted and appended to one string, with the record number added last so that a selected
 * line leads back to its address. The column orders in appendOverviewLine and overviewHeadings
 * must agree for each SortKey, or headings stand over the wrong columns.
 */
#include "addresses/address_lines.h"

#include "core/cp1252.h"
#include "core/list_line.h"

#include <algorithm>

namespace addresses {
namespace {

constexpr std::size_t kTownColumnLength = 30;
// The town field is itself 25 bytes wide, so at present this cut takes nothing off.
constexpr std::size_t kPickTownLength = 25;

// Cuts by bytes, which equals characters only before the conversion to UTF-8; afterwards a cut
// could split an umlaut.
std::string_view firstBytes(std::string_view text, std::size_t length) {
    return text.substr(0, std::min(text.size(), length));
}

void appendField(std::string& line, const char* record, Field field) {
    core::appendAsUtf8(line, fieldText(record, field));
}

// Postal code, a blank and the town, cut to `length` characters.
void appendPlace(std::string& line, const char* record, std::size_t length) {
    const std::string_view plz = fieldText(record, Field::plz);
    const std::string_view ort = fieldText(record, Field::ort);
    core::appendAsUtf8(line, firstBytes(plz, length));
    // Checked before the subtraction, which is unsigned and would wrap. With a postal code of 5
    // characters and length 30 the town gets 30 - 5 - 1 = 24, so a town that fills its 25 loses
    // the last one.
    if (plz.size() < length) {
        line += ' ';
        core::appendAsUtf8(line, firstBytes(ort, length - plz.size() - 1));
    }
}

std::string singleFieldLine(const char* record, int number, Field field) {
    std::string line;
    // An empty field gives an empty string without a record number, so the caller can tell that
    // there is nothing to list.
    if (fieldText(record, field).empty())
        return line;
    appendField(line, record, field);
    core::appendRecordNumber(line, number);
    return line;
}

} // namespace

std::string nameListLine(const char* record, int number) {
    return singleFieldLine(record, number, Field::name);
}

std::string townListLine(const char* record, int number) {
    return singleFieldLine(record, number, Field::ort);
}

void appendOverviewLine(std::string& line, const char* record, int number, SortKey key) {
    const auto column = [&](SortKey which) {
        if (which == SortKey::town)
            appendPlace(line, record, kTownColumnLength);
        else
            appendField(line, record, which == SortKey::name ? Field::name : Field::strasse);
        line += core::kColumnSeparator;
    };
    switch (key) {
    case SortKey::name:
        // The comma operator runs the calls from left to right, so this is also the column order.
        column(SortKey::name), column(SortKey::town), column(SortKey::street);
        break;
    case SortKey::town:
        column(SortKey::town), column(SortKey::name), column(SortKey::street);
        break;
    case SortKey::street:
        column(SortKey::street), column(SortKey::town), column(SortKey::name);
        break;
    }
    core::appendRecordNumber(line, number);
}

std::array<std::string_view, 3> overviewHeadings(SortKey key) {
    constexpr std::string_view kName = "Name/ Fa.";
    constexpr std::string_view kTown = "Plz/ Ort";
    constexpr std::string_view kStreet = "Straße/ Nr.";
    switch (key) {
    case SortKey::town:
        return {kTown, kName, kStreet};
    case SortKey::street:
        return {kStreet, kTown, kName};
    case SortKey::name:
        break;
    }
    return {kName, kTown, kStreet};
}

std::string pickLine(const char* record, int number) {
    std::string line;
    line.reserve(64);
    appendField(line, record, Field::name);
    line += core::kColumnSeparator;
    appendField(line, record, Field::plz);
    line += ' ';
    core::appendAsUtf8(line, firstBytes(fieldText(record, Field::ort), kPickTownLength));
    core::appendRecordNumber(line, number);
    return line;
}

} // namespace addresses
