/*
 * Converts text between Windows-1252 bytes and UTF-8, with a Unicode code point as the middle
 * step. Towards UTF-8 each byte is looked up and appended, which cannot fail. Back again, each
 * sequence is decoded strictly and searched for in the same table, so both directions agree. A
 * single loop serves the lossy and the exact conversion; they differ in whether the first loss
 * ends it. The UTF-8 check shares the strict decoder, so it accepts exactly the sequences the
 * conversion can decode.
 */
#include "core/cp1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace core {
namespace {

// 0x80..0x9F; everything else equals its Latin-1 code point.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char kReplacement = '?';

// Three bytes are enough here: the largest code point the table yields is 0x2122. For example
// 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Reverse lookup; -1 when the code page has no byte for `cp`. 0x20AC sits at index 0 and gives
// 0x80, while U+0080 itself is not in the table and gives -1.
int fromUnicode(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<int>(cp);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

// Decodes one UTF-8 sequence at text[pos]; returns its length, or 0 when it is malformed.
std::size_t decodeUtf8(std::string_view text, std::size_t pos, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    // The smallest code point that needs this length; a smaller result is an overlong form, such
    // as C0 80 for NUL, and is rejected below.
    char32_t minimum = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1Fu, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0Fu, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07u, minimum = 0x10000;
    } else {
        return 0;
    }
    // Checked before the loop so that a sequence cut off at the end of the text is not read past
    // it.
    if (pos + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (next & 0x3Fu);
    }
    // Surrogates and values above 0x10FFFF fit the bit pattern but are not characters.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return length;
}

} // namespace

char32_t cp1252ToUnicode(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80u] : char32_t{byte};
}

std::string toUtf8(std::string_view cp1252) {
    std::string out;
    // A lower bound only: bytes from 0x80 up grow to two or three.
    out.reserve(cp1252.size());
    appendAsUtf8(out, cp1252);
    return out;
}

void appendAsUtf8(std::string& out, std::string_view cp1252) {
    for (const char c : cp1252) {
        appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(c)));
    }
}

bool isUtf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        // Eight ASCII bytes a step.
        std::uint64_t word = 0;
        if (pos + sizeof word <= bytes.size()) {
            std::memcpy(&word, bytes.data() + pos, sizeof word);
            // The mask tests the top bit of all eight bytes, so byte order does not matter. One
            // non-ASCII byte sends the step to the decoder, which advances by a single sequence
            // before the fast path is tried again.
            if ((word & 0x8080'8080'8080'8080ULL) == 0) {
                pos += sizeof word;
                continue;
            }
        }
        char32_t cp = 0;
        const std::size_t length = decodeUtf8(bytes, pos, cp);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

namespace {

// Converts until a character cannot be held; false then (that character became '?').
bool convertToCp1252(std::string_view utf8, std::string& out, bool stopAtLoss) {
    // Enough for any input, since each pass consumes at least one byte and adds exactly one.
    out.reserve(utf8.size());
    bool exact = true;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        const std::size_t length = decodeUtf8(utf8, pos, cp);
        const int byte = length == 0 ? -1 : fromUnicode(cp);
        out += byte < 0 ? kReplacement : static_cast<char>(byte);
        exact = exact && byte >= 0;
        if (!exact && stopAtLoss)
            return false;
        // After a malformed byte decoding resumes at the very next one, so a truncated E2 82
        // yields two '?'.
        pos += length == 0 ? 1 : length;
    }
    return exact;
}

} // namespace

std::string toCp1252(std::string_view utf8) {
    std::string out;
    convertToCp1252(utf8, out, false);
    return out;
}

std::optional<std::string> toCp1252Exactly(std::string_view utf8) {
    std::string out;
    // `out` ends in a '?' on failure, so it is dropped rather than returned.
    if (!convertToCp1252(utf8, out, true))
        return std::nullopt;
    return out;
}

} // namespace core
