/*
 * Checks and normalises position names, and finds positions that would end up with the same price
 * file. plainVowels works on UTF-8 text, while the comparisons work on the stored record fields.
 * Case is ignored in the comparisons but kept in the stored names.
 */
#include "positions/position_names.h"

#include "core/ascii_case.h"
#include "core/fixed_text.h"
#include "positions/price_file.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace positions {
namespace {

constexpr std::size_t kLeadingChars = 8;
constexpr std::string_view kAllowedSpecials = " ()@#$%&!-_";

struct Umlaut {
    std::string_view utf8;
    char vowel;
};
constexpr std::array<Umlaut, 6> kUmlauts{{
    {"\xC3\xA4", 'a'},
    {"\xC3\x84", 'a'},
    {"\xC3\xB6", 'o'},
    {"\xC3\x96", 'o'},
    {"\xC3\xBC", 'u'},
    {"\xC3\x9C", 'u'},
}};


} // namespace

std::string plainVowels(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    while (!name.empty()) {
        const auto umlaut = std::ranges::find_if(kUmlauts, [&](const Umlaut& u) { return name.starts_with(u.utf8); });
        if (umlaut != kUmlauts.end()) {
            out += umlaut->vowel;
            // Each umlaut takes two bytes in UTF-8, so both go at once; otherwise the second would
            // be copied as a stray character.
            name.remove_prefix(umlaut->utf8.size());
        } else {
            out += name.front();
            name.remove_prefix(1);
        }
    }
    return out;
}

bool isAllowedName(std::string_view name) {
    return std::ranges::all_of(name, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // The ASCII test comes first because isalnum depends on the locale and could accept higher
        // bytes. An empty name passes, as there is no character to reject.
        return byte < 0x80 && (std::isalnum(byte) != 0 || kAllowedSpecials.find(c) != std::string_view::npos);
    });
}

bool sameLeadingName(std::string_view name, const PositionRecord& other) {
    std::array<char, kLeadingChars> typed{};
    core::setFieldText(typed, name);
    return core::equalIgnoringAsciiCase({typed.data(), typed.size()}, {other.name.data(), kLeadingChars});
}

int priceFileOwner(const std::vector<PositionRecord>& records, const PositionRecord& record, int except) {
    const std::string wanted = priceFileName(record);
    for (std::size_t i = 0; i < records.size(); ++i)
        if (static_cast<int>(i) != except && core::equalIgnoringAsciiCase(priceFileName(records[i]), wanted))
            return static_cast<int>(i);
    return -1;
}

} // namespace positions
