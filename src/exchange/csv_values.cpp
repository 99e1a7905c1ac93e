/*
 * Turns the cells of a price row into dates, hundredths and sign codes, and formats stored prices
 * and days as text. A cell is taken whole: one stray character makes the result empty or
 * Kind::bad, not a partial value. The searching date parsers share a cursor that digitsAt and
 * expect move forward, so their calls must stand in the order of the text. parseNumber first
 * studies the marks and then reads the digits; where a single mark allows two readings, it returns
 * both.
 */
#include "exchange/csv_values.h"

#include "core/ascii_digit.h"
#include "core/century.h"
#include "positions/price_sign.h"

#include <algorithm>

namespace exchange {
namespace {

// Reads 1 to `maxDigits` digits at `at`; nothing when there are none or more.
std::optional<int> digitsAt(std::string_view text, std::size_t& at, std::size_t minDigits, std::size_t maxDigits) {
    // `at` moves past the digits even when the result is nothing, so after a failure a caller has
    // to give up and not try another form from there.
    const std::size_t start = at;
    int value = 0;
    while (at < text.size() && core::isDigit(text[at])) {
        value = value * 10 + (text[at] - '0');
        // Checked at each digit: with the limits of 2 and 4 used here, a long run of digits stops
        // before `value` can overflow.
        if (++at - start > maxDigits)
            return std::nullopt;
    }
    if (at - start < minDigits)
        return std::nullopt;
    return value;
}

bool expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

// The second character of the sign code that starts with a character; NUL for none. No two codes share their
// first character.
constexpr std::array<char, 256> kSignSecondChar = [] {
    std::array<char, 256> second{};
    // The index goes through unsigned char because a plain char may be signed, and a code above
    // 0x7F would then index below the array.
    for (const positions::PriceSign& sign : positions::kPriceSigns)
        second[static_cast<unsigned char>(sign.code[0])] = sign.code[1];
    return second;
}();
static_assert(
    [] {
        // If two codes began alike, the later would overwrite the earlier in the table, and the
        // earlier would fail this comparison and stop the build.
        for (const positions::PriceSign& sign : positions::kPriceSigns)
            if (kSignSecondChar[static_cast<unsigned char>(sign.code[0])] != sign.code[1])
                return false;
        return true;
    }(),
    "sign codes differ in their first character");

// The decimals as hundredths, rounded half away from zero (prices are never negative): "109985" gives 11,
// "995" gives 100 (the carry into the whole part). `rounded` tells whether digits beyond the second counted.
std::int64_t roundedHundredths(std::string_view decimals, bool& rounded) {
    std::int64_t cents = 0;
    // A missing decimal counts as 0, so "5" gives 50 and an empty text gives 0.
    for (std::size_t i = 0; i < 2; ++i)
        cents = cents * 10 + (i < decimals.size() ? decimals[i] - '0' : 0);
    // With two decimals or fewer the caller's `rounded` stays as it was. "12500" gives 13 and sets
    // it; "120" gives 12 and clears it.
    if (decimals.size() > 2) {
        rounded = decimals.find_first_not_of('0', 2) != std::string_view::npos;
        if (decimals[2] >= '5')
            ++cents;
    }
    return cents;
}

core::CalendarDay calendarDay(int day, int month, int year) {
    return {static_cast<std::int16_t>(day), static_cast<std::int16_t>(month), static_cast<std::int16_t>(year)};
}

} // namespace

std::optional<ParsedDate> parseDate(std::string_view text) {
    const auto digit = [&](std::size_t i) { return text[i] - '0'; };
    const auto digitsIn = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (!core::isDigit(text[i]))
                return false;
        return true;
    };
    // The usual forms with two-digit day and month first, without a search.
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        // With dashes at 4 and 7 no dotted form can match, so a failure here is final.
        if (!digitsIn(0, 4) || !digitsIn(5, 7) || !digitsIn(8, 10))
            return std::nullopt;
        return ParsedDate{calendarDay(digit(8) * 10 + digit(9), digit(5) * 10 + digit(6),
                                      digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3)),
                          DateForm::iso};
    }
    // A text of this shape with a non-digit in it falls through to the search below, which refuses
    // it too.
    if (text.size() == 10 && text[2] == '.' && text[5] == '.' && digitsIn(0, 2) && digitsIn(3, 5) && digitsIn(6, 10))
        return ParsedDate{calendarDay(digit(0) * 10 + digit(1), digit(3) * 10 + digit(4),
                                      digit(6) * 1000 + digit(7) * 100 + digit(8) * 10 + digit(9)),
                          DateForm::dotted};
    std::size_t at = 0;
    const auto day = digitsAt(text, at, 1, 2);
    if (!day || !expect(text, at, '.'))
        return std::nullopt;
    const auto month = digitsAt(text, at, 1, 2);
    if (!month || !expect(text, at, '.'))
        return std::nullopt;
    // The number of digits tells the forms apart, not the value: "5.3.24" goes through the century
    // window, while "5.3.0024" is the year 24.
    const std::size_t yearStart = at;
    const auto year = digitsAt(text, at, 2, 4);
    if (!year || at != text.size())
        return std::nullopt;
    switch (at - yearStart) {
    case 2:
        return ParsedDate{calendarDay(*day, *month, core::fullYear(*year)), DateForm::dottedShortYear};
    case 4:
        return ParsedDate{calendarDay(*day, *month, *year), DateForm::dotted};
    // A year of three digits passes digitsAt but belongs to neither form.
    default:
        return std::nullopt;
    }
}

std::optional<SlashedDate> parseSlashedDate(std::string_view text) {
    std::size_t at = 0;
    const auto first = digitsAt(text, at, 1, 2);
    if (!first || !expect(text, at, '/'))
        return std::nullopt;
    const auto second = digitsAt(text, at, 1, 2);
    if (!second || !expect(text, at, '/'))
        return std::nullopt;
    // No short year here: "03/04/24" gives nothing.
    const auto year = digitsAt(text, at, 4, 4);
    if (!year || at != text.size())
        return std::nullopt;
    return SlashedDate{*first, *second, *year};
}

std::string_view withoutCurrency(std::string_view text) {
    // At most one sign comes off, and blanks only after a sign: "$ 12,50" gives "12,50", while "
    // 12" keeps its blank.
    for (const std::string_view sign : {std::string_view("$"), std::string_view("\x80"), std::string_view("EUR")}) {
        if (text.starts_with(sign)) {
            text.remove_prefix(sign.size());
            while (!text.empty() && text.front() == ' ')
                text.remove_prefix(1);
            break;
        }
    }
    return text;
}

ParsedNumber parseNumber(std::string_view text) {
    // Twelve digits times 100 stay well within 64 bits.
    constexpr std::size_t kMaxIntegerDigits = 12;
    ParsedNumber result;
    // Where the marks stand: every group after the first mark must have three digits when it is a thousands
    // separator; the last mark of the other kind is the decimal mark.
    std::size_t dots = 0;
    std::size_t commas = 0;
    std::size_t lastDot = std::string_view::npos;
    std::size_t lastComma = std::string_view::npos;
    // First pass: finds the marks and refuses any other character, so the steps below meet only
    // digits, dots and commas.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            ++dots, lastDot = i;
        } else if (c == ',') {
            ++commas, lastComma = i;
        } else if (!core::isDigit(c)) {
            return result; // a sign, a letter, a blank inside
        }
    }
    // `kind` is still bad, so each early return reports no number. Marks alone, such as ".", have
    // no digit to read.
    if (text.empty() || dots + commas == text.size())
        return result;

    // The decimal mark, if the text shows one unambiguously.
    char decimal = 0;
    char thousands = 0;
    bool ambiguous = false;
    if (dots > 0 && commas > 0) {
        // The later kind is the decimal mark: "1.234,56" takes the comma and leaves the dot for
        // thousands. It may occur only once, so "1.234,5,6" is bad.
        decimal = lastDot > lastComma ? '.' : ',';
        thousands = decimal == '.' ? ',' : '.';
        if ((decimal == '.' ? dots : commas) != 1)
            return result;
    } else if (dots + commas > 1) {
        // One kind used repeatedly can only group thousands: "1.234.567" is 1234567.
        thousands = dots > 0 ? '.' : ',';
    } else if (dots + commas == 1) {
        const std::size_t mark = dots > 0 ? lastDot : lastComma;
        const std::size_t after = text.size() - mark - 1;
        // One to three digits before the mark, no leading zero and exactly three after it fit both
        // readings. "1234,567" and "0.500" miss this and can only be decimals.
        const bool groupable = mark >= 1 && mark <= 3 && text[0] != '0' && after == 3;
        decimal = text[mark];
        ambiguous = groupable;
        if (ambiguous)
            thousands = decimal;
    }

    // Integer part with its separators, then the decimals.
    std::int64_t integer = 0;
    std::size_t integerDigits = 0;
    std::size_t at = 0;
    std::size_t group = 0;
    bool grouped = false;
    // For an ambiguous mark the loop runs over the whole text and so yields the thousands reading
    // first.
    const std::size_t decimalAt = decimal == 0 || ambiguous ? text.size() : text.rfind(decimal);
    for (; at < decimalAt; ++at) {
        const char c = text[at];
        if (c == thousands) {
            // The first group has one to three digits, a later one exactly three: "1.23.456" fails
            // at its second dot.
            if ((grouped ? group != 3 : (group == 0 || group > 3)))
                return result;
            grouped = true;
            group = 0;
            continue;
        }
        if (!core::isDigit(c))
            return result;
        // Further digits are counted but not added, so `integer` cannot overflow.
        if (++integerDigits <= kMaxIntegerDigits)
            integer = integer * 10 + (c - '0');
        ++group;
    }
    // No separator follows the last group, so its length is checked here: "1.234.56" fails.
    if (grouped && group != 3)
        return result;
    std::int64_t cents = 0;
    if (decimalAt < text.size()) {
        for (at = decimalAt + 1; at < text.size(); ++at)
            if (!core::isDigit(text[at]))
                return result;
        cents = roundedHundredths(text.substr(decimalAt + 1), result.rounded);
    }
    result.kind = ambiguous ? ParsedNumber::Kind::ambiguous : ParsedNumber::Kind::plain;
    // Adding the cents also takes in their carry: "1234,995" gives 123400 + 100 = 123500.
    result.hundredths = integerDigits > kMaxIntegerDigits ? kTooLarge : integer * 100 + cents;
    if (ambiguous) {
        // read as a decimal mark
        const std::size_t mark = text.find(decimal);
        std::int64_t whole = 0;
        for (std::size_t i = 0; i < mark; ++i)
            whole = whole * 10 + (text[i] - '0');
        // The thousands reading moves over before the decimal one replaces it: "1.234" gives
        // 123400 here, then 100 + 23 = 123 with `rounded` set.
        result.thousandsHundredths = result.hundredths;
        result.hundredths = whole * 100 + roundedHundredths(text.substr(mark + 1), result.rounded);
        result.form = decimal == '.' ? NumberForm::english : NumberForm::german;
        result.thousandsForm = decimal == '.' ? NumberForm::german : NumberForm::english;
        return result;
    }
    // A number without marks, such as "1234", leaves `form` empty.
    if (decimal != 0)
        result.form = decimal == '.' ? NumberForm::english : NumberForm::german;
    else if (thousands != 0)
        result.form = thousands == '.' ? NumberForm::german : NumberForm::english;
    return result;
}

void appendPriceText(std::string& out, const std::array<char, 8>& field) {
    std::size_t first = 0;
    // Stops at the sixth digit, so a price below one keeps its zero: "00000005" gives "0.05".
    while (first < 5 && field[first] == '0')
        ++first;
    out.append(field.data() + first, 6 - first);
    out += '.';
    out.append(field.data() + 6, 2);
}

std::array<char, 8> priceField(const char* entry) {
    std::array<char, 8> field{};
    // The price stands in bytes 6 to 13 of the entry.
    std::copy_n(entry + 6, field.size(), field.begin());
    return field;
}

std::string dottedDay(const core::CalendarDay& day) {
    std::string text;
    // Each part gets two digits, 5 becoming "05", so it must lie between 0 and 99.
    for (const int part : {static_cast<int>(day.day), static_cast<int>(day.month)}) {
        text += static_cast<char>('0' + part / 10);
        text += static_cast<char>('0' + part % 10);
        text += '.';
    }
    return text + std::to_string(day.year);
}

std::optional<std::array<char, 2>> parseSign(std::string_view text) {
    if (text.empty())
        return std::array<char, 2>{};
    if (text.size() > 2)
        return std::nullopt;
    std::array<char, 2> code{text[0], text.size() == 2 ? text[1] : ' '};
    // The table holds NUL for a character that starts no code, and a text with NUL as its second
    // byte would match that; the second test refuses it.
    if (kSignSecondChar[static_cast<unsigned char>(code[0])] != code[1] || code[1] == '\0')
        return std::nullopt;
    return code;
}

} // namespace exchange
