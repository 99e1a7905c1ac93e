#pragma once
// The rules for position names as the definition dialog checks them.

#include "positions/position_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace positions {

// Umlauts (either case) become their plain lower-case vowel; everything else stays. UTF-8 in and out.
std::string plainVowels(std::string_view name);

// Only letters A-Z and a-z, digits, blanks and ( ) @ # $ % & ! - _ may appear in a stored name.
bool isAllowedName(std::string_view name);

// Whether the first 8 characters of two names agree. Letter case is ignored, since price files are found
// without regard to case and two such names would otherwise share one.
bool sameLeadingName(std::string_view name, const PositionRecord& other);

// 0-based index of the first record other than `except` whose price file is that of `record` (case
// ignored), or -1.
int priceFileOwner(const std::vector<PositionRecord>& records, const PositionRecord& record, int except);

} // namespace positions
