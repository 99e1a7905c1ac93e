#include "exchange/csv_text.h"

#include "core/cp1252.h"

#include <cstdint>
#include <cstring>

namespace exchange {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// Index of the first byte at or after `from` that is not ASCII, taking eight bytes a step.
std::size_t firstNonAscii(std::string_view bytes, std::size_t from) {
    std::size_t i = from;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        if ((word & 0x8080'8080'8080'8080ULL) != 0)
            break;
    }
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80)
        ++i;
    return i;
}

// Length of the UTF-8 sequence at `at`, 0 when it is not one.
std::size_t sequenceLength(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    std::size_t length = 0;
    std::uint32_t cp = 0;
    std::uint32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1Fu, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0Fu, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07u, minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (next & 0x3Fu);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

bool isUtf8(std::string_view bytes) {
    for (std::size_t i = firstNonAscii(bytes, 0); i < bytes.size(); i = firstNonAscii(bytes, i)) {
        const std::size_t length = sequenceLength(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

CsvText::CsvText(std::string_view bytes) : source_(bytes) {
    if (bytes.starts_with(kUtf16LeBom) || bytes.starts_with(kUtf16BeBom)) {
        encoding_ = Encoding::utf16;
        source_ = {};
        return;
    }
    if (bytes.starts_with(kUtf8Bom)) {
        encoding_ = Encoding::utf8WithBom;
        source_ = bytes.substr(kUtf8Bom.size());
    } else if (!isUtf8(bytes)) {
        encoding_ = Encoding::windows1252;
        return;
    }
    // Plain ASCII is the same in both code pages and needs no copy.
    if (firstNonAscii(source_, 0) < source_.size()) {
        convertedText_ = core::toCp1252(source_);
        converted_ = true;
    }
}

} // namespace exchange
