#pragma once
// The list lines of the address dialogs (UTF-8), built from records as they lie in the file. Each ends with
// the hidden record number.

#include "addresses/address_record.h"

#include <array>
#include <string>
#include <string_view>

namespace addresses {

// The name list and the town list of the address dialog: the field alone. Nothing when the field is empty.
std::string nameListLine(const char* record, int number);
std::string townListLine(const char* record, int number);

// The three column orders of the overview; each column is followed by the column separator.
enum class SortKey { name, town, street };

// An overview line appended to `line` (a block of many lines).
void appendOverviewLine(std::string& line, const char* record, int number, SortKey key);
std::array<std::string_view, 3> overviewHeadings(SortKey key);

// The pick list and the print selection: name, then postal code and town.
std::string pickLine(const char* record, int number);

} // namespace addresses
