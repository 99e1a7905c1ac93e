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

} // namespace

CsvText::CsvText(std::string_view bytes) : source_(bytes) {
    if (bytes.starts_with(kUtf16LeBom) || bytes.starts_with(kUtf16BeBom)) {
        encoding_ = Encoding::utf16;
        source_ = {};
        return;
    }
    if (bytes.starts_with(kUtf8Bom)) {
        encoding_ = Encoding::utf8WithBom;
        source_ = bytes.substr(kUtf8Bom.size());
    } else if (!core::isUtf8(bytes)) {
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
