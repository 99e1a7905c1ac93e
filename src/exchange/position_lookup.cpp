/*
 * Maps the text a CSV uses for a position to the index of its record, through two hash indexes
 * filled once in the constructor. Records and searched texts pass through the same lookupKey, so
 * both sides are spelled alike before they are compared. A hit among the full names settles the
 * search, even an ambiguous one; the short forms and file names are tried only after that.
 */
#include "exchange/position_lookup.h"

#include "core/fixed_text.h"
#include "exchange/csv_reader.h"
#include "positions/price_file.h"

namespace exchange {
namespace {

constexpr std::size_t kLeadingChars = 8;

char plainUpper(char c) {
    switch (static_cast<unsigned char>(c)) {
    case 0xE4: // ä
    case 0xC4: // Ä
        return 'A';
    case 0xF6: // ö
    case 0xD6: // Ö
        return 'O';
    case 0xFC: // ü
    case 0xDC: // Ü
        return 'U';
    default:
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
}

} // namespace

std::string_view lookupKey(std::string_view name, std::array<char, 64>& buffer) {
    name = withoutBlanks(name);
    // The key lives in the caller's buffer, so the view lasts only until that buffer is reused. A
    // longer text gives an empty key, which add ignores and lookUp answers with kUnknown.
    if (name.size() > buffer.size())
        return {};
    for (std::size_t i = 0; i < name.size(); ++i)
        buffer[i] = plainUpper(name[i]);
    return {buffer.data(), name.size()};
}

void PositionLookup::add(Index& index, const std::string& key, int position) {
    if (key.empty())
        return;
    const auto [it, inserted] = index.emplace(key, position);
    // One position may bring the same key twice, from its name and its file name. Only a different
    // position makes the key ambiguous: MUSTERAG ALPHA and MUSTERAG BETA collide on MUSTERAG, yet
    // both full names still resolve.
    if (!inserted && it->second != position)
        it->second = kAmbiguous;
}

PositionLookup::PositionLookup(const std::vector<positions::PositionRecord>& records) {
    std::array<char, 64> buffer{};
    const auto key = [&buffer](std::string_view text) { return std::string(lookupKey(text, buffer)); };
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int position = static_cast<int>(i);
        const std::string_view name = core::fieldText(records[i].name);
        add(names_, key(name), position);
        if (name.size() > kLeadingChars)
            add(abbreviations_, key(name.substr(0, kLeadingChars)), position);
        const std::string fileName = positions::priceFileName(records[i]);
        add(abbreviations_, key(fileName), position);
        add(abbreviations_, key(std::string_view(fileName).substr(0, kLeadingChars)), position);
    }
}

int PositionLookup::find(std::string_view name) {
    if (name == lastText_)
        return lastResult_;
    lastResult_ = lookUp(name);
    lastText_.assign(name);
    return lastResult_;
}

int PositionLookup::lookUp(std::string_view name) const {
    std::array<char, 64> buffer{};
    const std::string_view key = lookupKey(name, buffer);
    if (key.empty())
        return kUnknown;
    if (const auto it = names_.find(key); it != names_.end())
        return it->second;
    if (const auto abbreviation = abbreviations_.find(key); abbreviation != abbreviations_.end())
        return abbreviation->second;
    return kUnknown;
}

} // namespace exchange
