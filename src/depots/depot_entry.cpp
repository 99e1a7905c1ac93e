/*
 * Converts depot entries between their fixed 298-byte record and DepotEntry, and their digit
 * fields to and from cents, dates and text. One field list, entryFields with sideFields, drives
 * both the writer and the reader, and emptyEntry reuses the part for a side, so the order of the
 * calls in it is the file format. decodeEntry turns unset sale fields into zero digits, the form
 * isSold compares with. Sums are made in whole cents and become floating point only at the end.
 */
#include "depots/depot_entry.h"

#include "core/ascii_digit.h"
#include "core/century.h"
#include "core/field_cursor.h"

#include <algorithm>

namespace depots {
namespace {

// The fields of one side in file order; `cursor` takes each field in turn.
template <typename Cursor, typename Side> void sideFields(Cursor& cursor, Side& side) {
    // A side takes 70 bytes: quantity 8, date 6, price 8 and six fees of 8 each. Reordering these
    // calls would misread existing files.
    cursor(side.quantity);
    cursor(side.day);
    cursor(side.month);
    cursor(side.year);
    cursor(side.price);
    for (auto& fee : side.fees)
        cursor(fee);
}

template <typename Cursor, typename Entry> void entryFields(Cursor& cursor, Entry& entry) {
    // The four texts fill 158 bytes, so the purchase starts at offset 158 and the sale at 228.
    cursor(entry.position);
    cursor(entry.orderNumber);
    cursor(entry.idNumber);
    cursor(entry.remark);
    sideFields(cursor, entry.purchase);
    sideFields(cursor, entry.sale);
}

template <std::size_t N> void zeroDigits(std::array<char, N>& field) {
    field.fill('0');
}

} // namespace

void encodeEntry(const DepotEntry& entry, std::span<char, kDepotEntrySize> out) {
    core::FieldWriter writer(out);
    entryFields(writer, entry);
}

DepotEntry decodeEntry(std::span<const char, kDepotEntrySize> in) {
    DepotEntry entry;
    core::FieldReader reader(in);
    entryFields(reader, entry);
    // isSold compares all eight characters with '0', so a quantity left as NUL bytes would pass
    // for a sale.
    if (entry.sale.quantity[0] == '\0')
        zeroDigits(entry.sale.quantity);
    // The first byte of the day decides for the whole date, so month and year are replaced with
    // it.
    if (entry.sale.day[0] == '\0') {
        zeroDigits(entry.sale.day);
        zeroDigits(entry.sale.month);
        zeroDigits(entry.sale.year);
    }
    return entry;
}

std::int64_t amountCents(const AmountField& field) {
    std::int64_t units = 0;
    std::size_t i = 0;
    // For "01234567" this collects 12345 from the first six characters, and the last two add 67
    // cents: 1234567.
    for (; i < 6 && core::isDigit(field[i]); ++i)
        units = units * 10 + (field[i] - '0');
    if (i < 6)
        return units * 100; // the text ends inside the integer part
    std::int64_t cents = 0;
    // A missing second decimal counts as zero: '5' followed by a non-digit gives 50 cents.
    if (core::isDigit(field[6])) {
        cents = (field[6] - '0') * 10;
        if (core::isDigit(field[7]))
            cents += field[7] - '0';
    }
    return units * 100 + cents;
}

double amountValue(const AmountField& field) {
    return static_cast<double>(amountCents(field)) / 100.0;
}

AmountField amountField(std::int64_t cents) {
    // The digits below need a value that is not negative and fits in eight places; anything
    // outside becomes the nearest bound.
    cents = std::clamp<std::int64_t>(cents, 0, 99'999'999);
    AmountField field;
    // Filled from the last digit backwards, so 1234567 becomes "01234567": once the value is used
    // up, the remaining places get '0'.
    for (auto digit = field.rbegin(); digit != field.rend(); ++digit, cents /= 10)
        *digit = static_cast<char>('0' + cents % 10);
    return field;
}

std::string amountFieldText(const AmountField& field) {
    const std::int64_t cents = amountCents(field);
    const auto decimals = static_cast<int>(cents % 100);
    // The decimals are printed as a number and lose a leading zero, which is put back here: 1205
    // cents gives "12.05".
    return std::to_string(cents / 100) + (decimals < 10 ? ".0" : ".") + std::to_string(decimals);
}

DatePart datePart(int value) {
    value = std::clamp(value, 0, 99);
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

int datePartValue(const DatePart& part) {
    if (!core::isDigit(part[0]) || !core::isDigit(part[1]))
        return -1;
    return (part[0] - '0') * 10 + (part[1] - '0');
}

std::string dateText(const TradeSide& side) {
    std::string text;
    for (const DatePart* part : {&side.day, &side.month, &side.year}) {
        if (!text.empty())
            text += '.';
        text.append(part->begin(), part->end());
    }
    return text;
}

std::optional<core::CalendarDay> sideDate(const TradeSide& side) {
    const int day = datePartValue(side.day);
    const int month = datePartValue(side.month);
    const int year = datePartValue(side.year);
    // The year is tested first so that -1 never reaches the century window; a day or month of -1
    // is left to the date check, where 0 means valid.
    if (year < 0 || core::isValidDate(day, month, core::fullYear(year)) != 0)
        return std::nullopt;
    return core::CalendarDay{static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
                             static_cast<std::int16_t>(core::fullYear(year))};
}

void setSideDate(TradeSide& side, const core::CalendarDay& day) {
    side.day = datePart(day.day);
    side.month = datePart(day.month);
    side.year = datePart(core::twoDigitYear(day.year));
}

std::int64_t feeCents(const TradeSide& side) {
    std::int64_t sum = 0;
    for (const AmountField& fee : side.fees)
        sum += amountCents(fee);
    return sum;
}

double feeValue(const TradeSide& side) {
    return static_cast<double>(feeCents(side)) / 100.0;
}

bool isSold(const DepotEntry& entry) {
    return entry.sale.quantity != AmountField{'0', '0', '0', '0', '0', '0', '0', '0'};
}

DepotEntry emptyEntry() {
    DepotEntry entry;
    const auto zero = [](auto& field) { zeroDigits(field); };
    sideFields(zero, entry.purchase);
    // The side's field list is walked with a function that writes zeros, while the texts keep the
    // NUL bytes of their initializers.
    sideFields(zero, entry.sale);
    return entry;
}

} // namespace depots
