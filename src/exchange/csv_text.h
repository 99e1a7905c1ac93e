#pragma once
// The character set of a CSV file and its text in Windows-1252, the code page the data files keep names in.

#include <string>
#include <string_view>

namespace exchange {

enum class Encoding {
    utf8,        // also plain ASCII
    utf8WithBom, // the byte order mark is not part of the text
    windows1252, // bytes that are not UTF-8
    utf16,       // recognised by its byte order mark; not read
};

class CsvText {
public:
    // Chooses the character set: a UTF-8 or UTF-16 byte order mark, else UTF-8 when every byte sequence is
    // one, else Windows-1252. `bytes` must outlive the object.
    explicit CsvText(std::string_view bytes);
    CsvText(const CsvText&) = delete;
    CsvText& operator=(const CsvText&) = delete;

    Encoding encoding() const { return encoding_; }
    // Windows-1252; characters the code page lacks are '?'. Empty for UTF-16.
    std::string_view text() const { return converted_ ? std::string_view(convertedText_) : source_; }

private:
    Encoding encoding_ = Encoding::utf8;
    std::string_view source_;
    std::string convertedText_;
    bool converted_ = false;
};

} // namespace exchange
