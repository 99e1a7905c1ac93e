#pragma once
// Which addresses the pick list shows: those holding a search text, or those whose name begins with a letter.
// Texts are Windows-1252; the letters A to Z and the umlauts Ä, Ö, Ü count as equal to their lower case.

#include <string>
#include <string_view>

namespace addresses {

// The search text a typed text gives: its first 19 characters with A to Z, Ä, Ö and Ü turned into lower case.
std::string searchTextOf(std::string_view typedCp1252);

// Whether `searchText` (lower case) occurs in a field of the record other than Zusatz 2 and the country.
bool containsText(const char* record, std::string_view searchText);

// Whether the name begins with `letter`, in upper or lower case.
bool beginsWithLetter(const char* record, char letter);

} // namespace addresses
