#include "addresses/address_search.h"

#include "addresses/address_record.h"

#include <algorithm>
#include <array>

namespace addresses {
namespace {

constexpr std::size_t kSearchTextLength = 19;

constexpr std::array<Field, 13> kSearchedFields{
    Field::anrede,       Field::zusatz1,      Field::name,        Field::plz, Field::ort,
    Field::strasse,      Field::telefon,      Field::telefax,     Field::btx, Field::bemerkung,
    Field::bankinstitut, Field::bankleitzahl, Field::kontonummer,
};

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string searchTextOf(std::string_view typedCp1252) {
    std::string text(typedCp1252.substr(0, std::min(typedCp1252.size(), kSearchTextLength)));
    std::ranges::transform(text, text.begin(), lowerAscii);
    return text;
}

bool containsText(const char* record, std::string_view searchText) {
    std::array<char, 200> lowered{}; // the widest field
    return std::ranges::any_of(kSearchedFields, [&](Field field) {
        const std::string_view text = fieldText(record, field);
        std::ranges::transform(text, lowered.begin(), lowerAscii);
        return std::string_view(lowered.data(), text.size()).find(searchText) != std::string_view::npos;
    });
}

bool beginsWithLetter(const char* record, char letter) {
    const std::string_view name = fieldText(record, Field::name);
    return !name.empty() && lowerAscii(name.front()) == lowerAscii(letter);
}

} // namespace addresses
