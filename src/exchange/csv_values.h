#pragma once
// The values of a CSV price row: dates in three forms, prices in German and English number forms, and sign
// codes. Texts are Windows-1252; reading them allocates nothing.

#include "core/dates.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace exchange {

enum class DateForm {
    dotted,
    dottedShortYear,
    iso,
    monthFirst,      // MM/DD/YYYY
    dayFirstSlashed, // DD/MM/YYYY
};

struct ParsedDate {
    core::CalendarDay day; // not yet checked against the calendar
    DateForm form;
};

// DD.MM.YYYY, DD.MM.YY (the century window gives the year) or YYYY-MM-DD; day and month may have one digit.
std::optional<ParsedDate> parseDate(std::string_view text);

// A date with slashes, MM/DD/YYYY or DD/MM/YYYY: the two numbers as written (one or two digits), the file
// tells their order.
struct SlashedDate {
    int first = 0;
    int second = 0;
    int year = 0;
};
std::optional<SlashedDate> parseSlashedDate(std::string_view text);

// The price text without a leading currency sign ("$", "\x80" for the euro sign, "EUR") and the blanks after it.
std::string_view withoutCurrency(std::string_view text);

// How a number writes its decimal mark.
enum class NumberForm {
    german,  // 1.234,56
    english, // 1,234.56
};

struct ParsedNumber {
    enum class Kind {
        plain,     // no mark at all, or a form that tells its own decimal mark
        ambiguous, // one mark followed by exactly three digits: "1.234" is 1234 in German, 1.234 in English
        bad,       // not a number, or a negative one
    };
    Kind kind = Kind::bad;
    std::int64_t hundredths = 0;    // rounded half away from zero to the two decimals a price file keeps
    bool rounded = false;           // decimals beyond the second were not all zero
    std::optional<NumberForm> form; // the form a plain number with a mark shows
    // ambiguous only: the value with the mark read as thousands separator, and the form that reads it so
    std::int64_t thousandsHundredths = 0;
    NumberForm thousandsForm = NumberForm::german;
};

// Digits with an optional decimal mark and optional thousands separators in groups of three. Values beyond
// any price are reported as kTooLarge hundredths rather than read on.
ParsedNumber parseNumber(std::string_view text);
inline constexpr std::int64_t kTooLarge = 1'000'000'000'000;

// The stored two characters of a sign text: empty gives no sign (two NUL bytes), a shorter text is padded
// with a blank, as in the price entry. Nothing when the result is not a sign code.
std::optional<std::array<char, 2>> parseSign(std::string_view text);

// The eight digits of a price field as a price with a decimal point: "00012345" gives 123.45.
void appendPriceText(std::string& out, const std::array<char, 8>& field);
// The price field of an entry's 16 bytes.
std::array<char, 8> priceField(const char* entry);

// DD.MM.YYYY.
std::string dottedDay(const core::CalendarDay& day);

} // namespace exchange
