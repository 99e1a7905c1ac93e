/*
 * Counts, cuts, upper-cases and compares UTF-8 text by code point, so that a well-formed character
 * is never split. The functions walk the text through decode(), which moves the position on, and
 * toUpperLatin and appendListSortKey write back through encode(). List order has two levels:
 * sortKey() ignores case and accents, and upper() settles ties by the accents. compareListText and
 * appendListSortKey must apply the same two levels, or comparing and sorting by key would
 * disagree.
 */
#include "platform/text_utf8.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes one code point at pos and advances pos; malformed bytes stand for themselves.
char32_t decode(std::string_view s, std::size_t& pos) {
    auto c = static_cast<unsigned char>(s[pos++]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? (c & 0x07u) : extra == 2 ? (c & 0x0Fu) : extra == 1 ? (c & 0x1Fu) : c;
    for (int i = 0; i < extra; ++i) {
        if (pos >= s.size() || !isContinuation(static_cast<unsigned char>(s[pos])))
            return c;
        cp = (cp << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3Fu);
    }
    return cp;
}

void encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t upper(char32_t cp) {
    if (cp >= U'a' && cp <= U'z')
        return cp - 32;
    // Latin-1 keeps capitals 32 below small letters, so 0xE9 becomes 0xC9. 0xF7 is the division
    // sign and no letter; 0xDF and 0xFF lie outside the range because Latin-1 has no capital for
    // them.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)
        return cp - 32;
    return cp;
}

// Primary sort key of a character: upper case, accents dropped.
char32_t sortKey(char32_t cp) {
    // Upper-casing first lets the ranges below name capitals only: 0xFC becomes 0xDC and then U.
    // Characters without a range, such as 0xC6, keep their own code and so sort after Z.
    cp = upper(cp);
    if (cp >= 0xC0 && cp <= 0xC5)
        return U'A';
    if (cp == 0xC7)
        return U'C';
    if (cp >= 0xC8 && cp <= 0xCB)
        return U'E';
    if (cp >= 0xCC && cp <= 0xCF)
        return U'I';
    if (cp == 0xD1)
        return U'N';
    if ((cp >= 0xD2 && cp <= 0xD6) || cp == 0xD8)
        return U'O';
    if (cp >= 0xD9 && cp <= 0xDC)
        return U'U';
    if (cp == 0xDD)
        return U'Y';
    return cp;
}

} // namespace

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count)
        decode(utf8, pos);
    return count;
}

// A count beyond the end gives the whole text.
std::string firstCharacters(std::string_view utf8, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < utf8.size(); ++n)
        decode(utf8, pos);
    return std::string(utf8.substr(0, pos));
}

// A malformed byte is encoded anew as the character of its value, so the result can be longer than
// the input.
std::string toUpperLatin(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();)
        encode(upper(decode(utf8, pos)), out);
    return out;
}

namespace {

// Compares character by character through key(); a text that ends first comes first.
template <typename KeyFn> int compareBy(std::string_view a, std::string_view b, KeyFn key) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        char32_t x = key(decode(a, i));
        char32_t y = key(decode(b, j));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

} // namespace

int compareListText(std::string_view a, std::string_view b) {
    // "Muller" and "Müller" tie on the first level, and the second puts U (0x55) before Ü (0xDC).
    // Against "Mz" the first level already decides, U before Z.
    if (int primary = compareBy(a, b, sortKey))
        return primary;
    return compareBy(a, b, upper);
}

// The characters as UTF-8, whose byte order is that of the code points; runs of plain ASCII are copied at once
// and made upper case in place through a table.
void appendListSortKey(std::string& out, std::string_view utf8) {
    // For ASCII, sortKey and upper give the same result, so one table serves both passes.
    static const auto asciiUpper = [] {
        std::array<char, 128> table{};
        for (std::size_t c = 0; c < table.size(); ++c)
            table[c] = static_cast<char>(upper(static_cast<char32_t>(c)));
        return table;
    }();
    const auto appendKeys = [&](char32_t (*key)(char32_t)) {
        for (std::size_t pos = 0; pos < utf8.size();) {
            std::size_t end = pos;
            while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) < 0x80)
                ++end;
            if (end > pos) {
                const std::size_t at = out.size();
                out.append(utf8, pos, end - pos);
                for (std::size_t i = at; i < out.size(); ++i)
                    out[i] = asciiUpper[static_cast<unsigned char>(out[i])];
                pos = end;
            } else {
                encode(key(decode(utf8, pos)), out);
            }
        }
    };
    appendKeys(sortKey);
    // The zero byte sorts below the other characters, so a shorter first level comes before a
    // longer one, as in compareBy. "Mü" gives "MU", zero, "MÜ".
    out += '\0';
    appendKeys(upper);
}

bool equalNoCase(std::string_view a, std::string_view b) {
    return compareBy(a, b, upper) == 0;
}

// An empty prefix matches every text; a text that ends before the prefix does not match.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    std::size_t i = 0, j = 0;
    while (j < prefix.size()) {
        if (i >= text.size() || upper(decode(text, i)) != upper(decode(prefix, j)))
            return false;
    }
    return true;
}

} // namespace platform
