#pragma once
// Small UTF-8 helpers for control texts: character counts, cutting, upper case and the list box order.
// Letters beyond ASCII are handled for the Latin-1 range, which is what the old code page offered.

#include <string>
#include <string_view>

namespace platform {

std::size_t characterCount(std::string_view utf8);
std::string firstCharacters(std::string_view utf8, std::size_t count);
std::string toUpperLatin(std::string_view utf8);

// The order of the old sorted list box: case-insensitive, accented letters beside their base letter
// (Muller, Müller, Mz). Returns <0, 0 or >0.
int compareListText(std::string_view a, std::string_view b);
// Appends a key whose byte order is that of compareListText, for sorting many texts at once.
void appendListSortKey(std::string& out, std::string_view utf8);

// Case-insensitive equality and prefix test, as the old list box searched.
bool equalNoCase(std::string_view a, std::string_view b);
bool startsWithNoCase(std::string_view text, std::string_view prefix);

} // namespace platform
