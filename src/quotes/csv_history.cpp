/*
 * Reads a CSV answer into one position's day prices in two passes over the text. After the shape
 * is found, columnsFor settles which columns matter, numberFormOf runs through the rows to learn
 * how decimals are written, and the main loop then reads dates and prices with that knowledge. A
 * priced row of the position that cannot be read refuses the whole answer: the prices are cleared
 * and `fault` says why, so prices and a fault do not come back together.
 */
#include "quotes/csv_history.h"

#include "core/ascii_case.h"
#include "core/cp1252.h"
#include "exchange/csv_reader.h"
#include "exchange/csv_shape.h"
#include "exchange/csv_text.h"
#include "exchange/csv_values.h"
#include "exchange/position_lookup.h"
#include "positions/price_file.h"

#include <array>
#include <utility>
#include <optional>

namespace quotes {
namespace {

using exchange::ColumnRole;

bool isCurrencyHeader(std::string_view header) {
    std::array<char, 64> buffer{};
    const std::string_view key = exchange::lookupKey(header, buffer);
    return key == "WAHRUNG" || key == "WAEHRUNG" || key == "CURRENCY";
}

std::string lineText(int line) {
    return "Zeile " + std::to_string(line) + ": ";
}

// Where the position's values are: the price column and, for a file naming positions, the position column.
struct Columns {
    std::size_t date = exchange::kNoColumn;
    std::size_t price = exchange::kNoColumn;
    std::size_t position = exchange::kNoColumn;
    std::size_t currency = exchange::kNoColumn;
};

std::optional<Columns> columnsFor(const exchange::CsvShape& shape, std::string_view position, std::string& fault) {
    Columns columns;
    columns.date = exchange::columnOf(shape, ColumnRole::date);
    for (std::size_t i = 0; i < shape.columns.size(); ++i)
        if (isCurrencyHeader(shape.columns[i].header))
            columns.currency = i;
    // In this layout the rows are later filtered by the position column. Otherwise `position`
    // stays kNoColumn, which tells readCsvHistory to take the rows unfiltered.
    if (shape.layout == exchange::Layout::perPositionAndDay) {
        columns.price = exchange::columnOf(shape, ColumnRole::price);
        columns.position = exchange::columnOf(shape, ColumnRole::position);
        return columns;
    }
    // A row per day: the column named as the position, or the only one.
    std::size_t only = exchange::kNoColumn;
    int count = 0;
    for (std::size_t i = 0; i < shape.columns.size(); ++i) {
        const exchange::Column& column = shape.columns[i];
        // A currency column would otherwise count as a second price column and defeat the fallback
        // for a single one.
        if (column.role != ColumnRole::positionPrice || i == columns.currency)
            continue;
        ++count;
        only = i;
        if (core::equalIgnoringAsciiCase(exchange::withoutBlanks(column.header), position))
            columns.price = i;
    }
    // With the price columns ALPHA and BETA, the position GAMMA finds none and is refused; with
    // ALPHA alone it takes that column, whatever its header says.
    if (columns.price == exchange::kNoColumn && count == 1)
        columns.price = only;
    if (columns.price == exchange::kNoColumn) {
        fault = "Die Kopfzeile nennt keine Spalte \"Kurs\" und keine Spalte dieser Position.";
        return std::nullopt;
    }
    return columns;
}

// The number form the file's numbers show, for reading "1.234"; nothing when none shows one.
std::optional<exchange::NumberForm> numberFormOf(std::string_view text, char separator, const Columns& columns,
                                                 bool& mixed) {
    // Rows of other positions count here too, so one of them can settle the form or reveal a mix.
    std::optional<exchange::NumberForm> form;
    exchange::CsvReader reader(text, separator);
    reader.next(); // the header
    while (reader.next()) {
        const auto fields = reader.fields();
        if (columns.price >= fields.size())
            continue;
        const exchange::ParsedNumber number = exchange::parseNumber(fields[columns.price]);
        if (number.kind != exchange::ParsedNumber::Kind::plain || !number.form)
            continue;
        // One change of form between two rows is enough; the caller then refuses the answer and
        // does not use `form`.
        if (form && *form != *number.form)
            mixed = true;
        form = number.form;
    }
    return form;
}

} // namespace

History readCsvHistory(std::string_view bytes, std::string_view position) {
    History history;
    const exchange::CsvText csv(bytes);
    if (csv.encoding() == exchange::Encoding::utf16) {
        history.fault = "Die Antwort ist in UTF-16 geschrieben.";
        return history;
    }
    const std::string_view text = csv.text();
    exchange::ShapeResult shape = exchange::detectShape(text, true);
    // A file with a column per position has no single price column: the position's column is read by its name.
    if (!shape.shape) {
        // The first result is replaced only on success, so when both attempts fail the reason of
        // the first one is reported.
        if (exchange::ShapeResult perPosition = exchange::detectShape(text, false); perPosition.shape)
            shape = std::move(perPosition);
    }
    if (!shape.shape) {
        history.fault = shape.malformed.reason;
        return history;
    }
    const auto columns = columnsFor(*shape.shape, position, history.fault);
    if (!columns)
        return history;
    bool mixed = false;
    const auto form = numberFormOf(text, shape.shape->separator, *columns, mixed);
    if (mixed) {
        history.fault = "Die Kurse sind teils mit Dezimalkomma, teils mit Dezimalpunkt geschrieben.";
        return history;
    }
    exchange::CsvReader reader(text, shape.shape->separator);
    reader.next();
    while (reader.next()) {
        const auto fields = reader.fields();
        const auto field = [&](std::size_t column) {
            return column < fields.size() ? fields[column] : std::string_view{};
        };
        const std::string_view named = field(columns->position);
        // The test for kNoColumn is needed: in a file without a position column `named` is empty
        // and the comparison would drop the rows.
        if (columns->position != exchange::kNoColumn && !core::equalIgnoringAsciiCase(named, position))
            continue;
        const std::string_view priceText = field(columns->price);
        // This comes before the other checks, so a day without a price may carry a bad date or a
        // foreign currency without refusing the file.
        if (priceText.empty())
            continue;
        const auto fail = [&](std::string reason) {
            history.prices.clear();
            history.fault = lineText(reader.line()) + std::move(reason);
            return history;
        };
        if (const std::string_view currency = field(columns->currency);
            !currency.empty() && !core::equalIgnoringAsciiCase(currency, "EUR"))
            return fail("Der Kurs ist in " + core::toUtf8(currency) + " statt in Euro angegeben.");
        const auto date = exchange::parseDate(field(columns->date));
        // Any year passes here (February 29 is checked as in a leap year): days beyond the years the price
        // files hold are left out when stored.
        if (!date || core::isValidDate(date->day.day, date->day.month, 2000) != 0)
            return fail("\"" + core::toUtf8(field(columns->date)) + "\" ist kein gültiges Datum.");
        const exchange::ParsedNumber number = exchange::parseNumber(priceText);
        std::int64_t hundredths = number.hundredths;
        // If other prices look like "12,50", the file uses a decimal comma and "1.234" is read as
        // 1234 euros, 123400 hundredths; if they look like "12.50", it is read as 1.234 euros.
        if (number.kind == exchange::ParsedNumber::Kind::ambiguous) {
            if (!form)
                return fail("\"" + core::toUtf8(priceText) + "\" kann Tausender oder Dezimalstellen meinen.");
            hundredths = *form == number.thousandsForm ? number.thousandsHundredths : number.hundredths;
        } else if (number.kind == exchange::ParsedNumber::Kind::bad) {
            return fail("\"" + core::toUtf8(priceText) + "\" ist kein Kurs.");
        }
        if (hundredths > positions::kLargestPriceHundredths)
            return fail("Der Kurs " + core::toUtf8(priceText) + " ist größer als 99999,99.");
        if (hundredths > 0) // a zero price is no price
            history.prices.push_back({date->day, hundredths});
    }
    // The loop ends alike at the end of the text and at an unclosed quote, so the reader is asked
    // here which it was; the prices read before the fault are dropped.
    if (reader.fault() != exchange::CsvReader::Fault::none) {
        history.prices.clear();
        history.fault = lineText(reader.line()) + "Ein Feld in Anführungszeichen ist nicht abgeschlossen.";
    }
    return history;
}

} // namespace quotes
