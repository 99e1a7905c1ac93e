/*
 * Matches raw records against a typed text or a first letter without regard to case. The typed
 * text must pass through searchTextOf first, since containsText lowers only the record's side.
 */
#include "addresses/address_search.h"

#include "addresses/address_record.h"

#include <algorithm>
#include <array>

namespace addresses {
namespace {

constexpr std::size_t kSearchTextLength = 19;

// Zusatz 2 and the country are not searched.
constexpr std::array<Field, 13> kSearchedFields{
    Field::anrede,       Field::zusatz1,      Field::name,        Field::plz, Field::ort,
    Field::strasse,      Field::telefon,      Field::telefax,     Field::btx, Field::bemerkung,
    Field::bankinstitut, Field::bankleitzahl, Field::kontonummer,
};

// A to Z and the German umlauts Ä, Ö, Ü (Windows-1252 0xC4, 0xD6, 0xDC): "MÜLLER" finds "Müller".
char lowerSearched(char c) {
    // char may be signed, and then 0xC4 would be negative and never compare equal.
    const auto byte = static_cast<unsigned char>(c);
    const bool umlaut = byte == 0xC4 || byte == 0xD6 || byte == 0xDC;
    // Upper and lower case lie 0x20 apart for letters and umlauts alike: 0xC4 (Ä) becomes 0xE4
    // (ä).
    return (c >= 'A' && c <= 'Z') || umlaut ? static_cast<char>(byte + ('a' - 'A')) : c;
}

} // namespace

std::string searchTextOf(std::string_view typedCp1252) {
    std::string text(typedCp1252.substr(0, std::min(typedCp1252.size(), kSearchTextLength)));
    std::ranges::transform(text, text.begin(), lowerSearched);
    return text;
}

bool containsText(const char* record, std::string_view searchText) {
    std::array<char, 200> lowered{}; // the widest field
    return std::ranges::any_of(kSearchedFields, [&](Field field) {
        const std::string_view text = fieldText(record, field);
        std::ranges::transform(text, lowered.begin(), lowerSearched);
        // Only text.size() bytes are searched, as the buffer may still hold the end of a longer
        // field before it. An empty search text matches every record.
        return std::string_view(lowered.data(), text.size()).find(searchText) != std::string_view::npos;
    });
}

bool beginsWithLetter(const char* record, char letter) {
    const std::string_view name = fieldText(record, Field::name);
    // The empty check must come first, since front() needs a character.
    return !name.empty() && lowerSearched(name.front()) == lowerSearched(letter);
}

} // namespace addresses
