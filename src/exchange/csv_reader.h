#pragma once
// Splits CSV text into records and fields: fields in double quotes may hold the separator, line breaks and
// doubled quotes; blanks around an unquoted field are dropped; CR LF, LF and CR end a line.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// The text without the blanks around it, as an unquoted field is read.
constexpr std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

class CsvReader {
public:
    enum class Fault {
        none,
        unterminatedQuote, // a quoted field runs to the end of the text
        textAfterQuote,    // something other than blanks between a closing quote and the separator
    };

    CsvReader(std::string_view text, char separator);

    // Reads the next record, skipping empty lines; false at the end of the text or at a fault.
    bool next();

    std::span<const std::string_view> fields() const { return fields_; }
    // The line (from 1) the current record starts on, or where the fault lies.
    int line() const { return recordLine_; }
    // Where the next record is looked for: its offset in the text and its line.
    std::size_t offset() const { return at_; }
    int nextLine() const { return line_; }
    Fault fault() const { return fault_; }

private:
    // A quoted field with doubled quotes, held in unescaped_ without them.
    struct Unescaped {
        std::size_t field;
        std::size_t begin;
        std::size_t length;
    };
    bool readQuoted(std::size_t& at, std::string_view& field);

    std::string_view text_;
    char separator_;
    std::array<bool, 256> endsField_{}; // the separator and the line break characters
    std::size_t at_ = 0;
    int line_ = 1;
    int recordLine_ = 0;
    Fault fault_ = Fault::none;
    std::vector<std::string_view> fields_;
    std::string unescaped_;
    std::vector<Unescaped> unescapedFields_;
};

} // namespace exchange
