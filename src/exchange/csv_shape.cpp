/*
 * Works out how a CSV price file is built before its rows are read. detectShape looks for the
 * header below any title lines, picks the separator by trial splitting, gives the columns roles by
 * their names and from these roles derives the layout. The order matters: the separator is judged
 * on the text from the header on, and the column roles are only known once the header has been
 * split with it. A result holds either a shape or the reason why there is none.
 */
#include "exchange/csv_shape.h"

#include "exchange/csv_reader.h"
#include "exchange/csv_values.h"
#include "exchange/position_lookup.h"

#include <algorithm>
#include <array>

namespace exchange {
namespace {

constexpr int kSampledRecords = 20;
constexpr int kTitleLines = 20; // title lines looked through for the header
// The order decides ties, because detectSeparator replaces its choice only for a larger number of
// fields.
constexpr std::array<char, 3> kSeparators{';', '\t', ','};

struct Synonyms {
    ColumnRole role;
    // Shorter lists are filled up with empty names. The price list uses all twelve places, so one
    // more name there needs a larger array.
    std::array<std::string_view, 12> names; // upper case, umlauts as plain vowels
};
constexpr std::array<Synonyms, 4> kHeaderNames{{
    {ColumnRole::date, {"DATUM", "DATE", "TAG", "DAY", "HANDELSTAG", "KURSDATUM", "BORSENTAG", "BOERSENTAG"}},
    {ColumnRole::position,
     {"POSITION", "NAME", "WERTPAPIER", "BEZEICHNUNG", "KURZEL", "KUERZEL", "ABKURZUNG", "ABKUERZUNG", "SYMBOL",
      "TICKER"}},
    {ColumnRole::price,
     {"KURS", "PREIS", "PRICE", "SCHLUSS", "SCHLUSSKURS", "SCHLU\xDFKURS", "CLOSE", "CLOSE/LAST", "KURSWERT",
      "LETZTER", "LAST", "AMOUNT"}},
    {ColumnRole::sign, {"ZEICHEN", "KURSZEICHEN", "KURSZUSATZ", "ZUSATZ", "SIGN"}},
}};

// Field counts of the header and the sampled records, and whether they split without a fault.
struct Split {
    // At most kSampledRecords entries, with the header's count first and included in that limit.
    std::vector<std::size_t> counts;
    // Tells only about the sampled part; a fault further down the file goes unnoticed here.
    bool clean = true;
};

Split fieldCounts(std::string_view text, char separator) {
    CsvReader reader(text, separator);
    Split split;
    while (split.counts.size() < kSampledRecords && reader.next())
        split.counts.push_back(reader.fields().size());
    split.clean = reader.fault() == CsvReader::Fault::none;
    return split;
}

struct HeaderStart {
    std::size_t offset = 0;
    int skippedLines = 0;
};

// The first line that names a date column with one of the separators; the lines before it are titles.
HeaderStart findHeader(std::string_view text) {
    // Lines are tried one by one with each separator, as the separator is not known yet. For
    // "ALPHA history", an empty line and "Datum;Kurs", the result is offset 15 with 2 skipped
    // lines.
    std::size_t at = 0;
    for (int line = 0; line < kTitleLines && at < text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view candidate = text.substr(at, end - at);
        for (const char separator : kSeparators) {
            CsvReader reader(candidate, separator);
            if (reader.next() && std::ranges::any_of(reader.fields(), [](std::string_view field) {
                    return headerRole(field) == ColumnRole::date;
                }))
                return {at, line};
        }
        at = end + 1;
    }
    // With no date found the text is taken from its start, and detectShape then reports the
    // missing column for the first record.
    return {};
}

// A one-position history without a column named for its price: the only column whose sampled values are
// all numbers (a currency sign before them allowed).
std::size_t onlyNumberColumn(std::string_view text, const CsvShape& shape) {
    // A column qualifies if no sampled value is bad and at least one is present. Empty values
    // count neither way, so gaps in a price history do no harm, while a wholly empty column is
    // never chosen.
    std::vector<bool> numbers(shape.columns.size(), true);
    std::vector<bool> filled(shape.columns.size(), false);
    CsvReader reader(text, shape.separator);
    // Skips the header, whose names are no numbers and would rule out the columns.
    reader.next();
    for (int record = 0; record < kSampledRecords && reader.next(); ++record) {
        const auto fields = reader.fields();
        // Rows may be shorter or longer than the header; fields beyond its columns are left out.
        for (std::size_t i = 0; i < std::min(fields.size(), numbers.size()); ++i) {
            // Blanks are removed here because the reader keeps those inside quotes.
            const std::string_view value = withoutCurrency(withoutBlanks(fields[i]));
            if (value.empty())
                continue;
            filled[i] = true;
            numbers[i] = numbers[i] && parseNumber(value).kind != ParsedNumber::Kind::bad;
        }
    }
    std::size_t found = kNoColumn;
    for (std::size_t i = 0; i < shape.columns.size(); ++i) {
        if (shape.columns[i].role != ColumnRole::ignored || !numbers[i] || !filled[i])
            continue;
        // Two candidates, such as an opening price and a volume, cannot be told apart, so none is
        // taken.
        if (found != kNoColumn)
            return kNoColumn;
        found = i;
    }
    return found;
}

} // namespace

// For the header "Datum;Kurs" and the row "02.01.2024;12,50", the semicolon gives 2 and 2 fields
// and wins. The tab gives 1 and 1, which is even but too few, and the comma gives 1 and 2, which
// is uneven. If nothing splits evenly, the separator with the widest header is returned, so that
// the caller can still name what is wrong with the columns; for a text without records that is the
// semicolon.
char detectSeparator(std::string_view text) {
    char best = 0;
    std::size_t bestFields = 0;
    char widest = kSeparators.front();
    std::size_t widestFields = 0;
    for (const char separator : kSeparators) {
        const Split split = fieldCounts(text, separator);
        if (split.counts.empty())
            continue;
        const std::size_t header = split.counts.front();
        if (header > widestFields)
            widest = separator, widestFields = header;
        const bool even = split.clean && std::ranges::all_of(split.counts, [&](std::size_t n) { return n == header; });
        if (even && header >= 2 && header > bestFields)
            best = separator, bestFields = header;
    }
    return best != 0 ? best : widest;
}

std::size_t columnOf(const CsvShape& shape, ColumnRole role) {
    const auto column = std::ranges::find(shape.columns, role, &Column::role);
    return column == shape.columns.end() ? kNoColumn : static_cast<std::size_t>(column - shape.columns.begin());
}

// Compares the normalised header with whole names, not parts of them, so a header that merely
// contains a known name stays ignored.
ColumnRole headerRole(std::string_view header) {
    std::array<char, 64> buffer{};
    const std::string_view key = lookupKey(header, buffer);
    // An unnamed column (a separator at the end of every line) names nothing; the name lists end in empty names.
    if (key.empty())
        return ColumnRole::ignored;
    for (const Synonyms& synonyms : kHeaderNames)
        if (std::ranges::find(synonyms.names, key) != synonyms.names.end())
            return synonyms.role;
    return ColumnRole::ignored;
}

ShapeResult detectShape(std::string_view text, bool positionGiven) {
    ShapeResult result;
    CsvShape shape;
    const HeaderStart start = findHeader(text);
    // From here on `text` starts at the header, so the reader counts lines from there; headerLine
    // adds the skipped ones again, while headerOffset still refers to the whole text.
    text.remove_prefix(start.offset);
    shape.headerOffset = start.offset;
    shape.skippedLines = start.skippedLines;
    shape.separator = detectSeparator(text);
    CsvReader reader(text, shape.separator);
    if (!reader.next()) {
        result.malformed = {reader.fault() == CsvReader::Fault::none ? 1 : reader.line(),
                            reader.fault() == CsvReader::Fault::none ? "Die Datei ist leer."
                                                                     : "Die Kopfzeile ist nicht zu lesen."};
        return result;
    }
    shape.headerLine = start.skippedLines + reader.line();
    for (const std::string_view header : reader.fields())
        shape.columns.push_back({std::string(header), headerRole(header), -1});

    // Counts afresh on each call, so the checks below see roles that were changed in between, such
    // as a price column found by its numbers.
    const auto count = [&](ColumnRole role) {
        return std::ranges::count_if(shape.columns, [&](const Column& c) { return c.role == role; });
    };
    // Returns a result without a shape: `shape` is moved into it only on the two successful ways
    // out.
    const auto fail = [&](std::string reason) {
        result.malformed = {shape.headerLine, std::move(reason)};
        return result;
    };
    if (count(ColumnRole::date) != 1)
        return fail(count(ColumnRole::date) == 0
                        ? "Die Kopfzeile nennt keine Spalte \"Datum\" (die erste Zeile muss die Spalten benennen)."
                        : "Die Kopfzeile nennt mehr als eine Spalte \"Datum\".");
    if (count(ColumnRole::position) > 1 || count(ColumnRole::price) > 1 || count(ColumnRole::sign) > 1)
        return fail("Die Kopfzeile nennt eine Spalte für Position, Kurs oder Zeichen mehrfach.");

    // Guessing the price column is limited to a file for one given position. Without one, columns
    // with unknown names may be the positions of a file with a row per day.
    if (positionGiven && count(ColumnRole::position) == 0 && count(ColumnRole::price) == 0) {
        const std::size_t price = onlyNumberColumn(text, shape);
        if (price == kNoColumn)
            return fail("Die Datei hat keine Kursspalte: Keine Spalte heißt \"Kurs\", \"Schluss\", "
                        "\"Schlusskurs\", \"Close\", \"Close/Last\", \"Last\", \"Price\" oder \"amount\", und nicht "
                        "genau eine Spalte enthält nur Zahlen.");
        shape.columns[price].role = ColumnRole::price;
    }
    // A position column in the file takes precedence over the given position: fixedPosition is set
    // only when there is no such column.
    if (count(ColumnRole::position) == 1 || (positionGiven && count(ColumnRole::price) == 1)) {
        if (count(ColumnRole::price) == 0)
            return fail("Die Kopfzeile nennt keine Spalte \"Kurs\".");
        shape.layout = Layout::perPositionAndDay;
        shape.fixedPosition = count(ColumnRole::position) == 0;
        result.shape = std::move(shape);
        return result;
    }
    if (count(ColumnRole::price) == 1)
        return fail("Die Datei nennt keine Position: Es fehlt eine Spalte \"Position\", oder wählen Sie die "
                    "Position, für die alle Zeilen gelten.");

    // A row per day: every other column is a position's prices or, named "<position> Zeichen", its signs.
    shape.layout = Layout::perDay;
    // Reached only without a given position and with neither a position nor a price column. Roles
    // found by name, a sign for instance, are overwritten, since headers other than the date's now
    // name positions.
    for (Column& column : shape.columns) {
        if (column.role == ColumnRole::date)
            continue;
        column.role = ColumnRole::positionPrice;
        column.priceColumn = -1;
    }
    // Needs the first loop finished, because a sign column may stand before its price column. With
    // "Datum", "ALPHA Zeichen" and "ALPHA", column 1 finds its owner at index 2 and becomes
    // positionSign with priceColumn 2. The names must match exactly; a sign column without an
    // owner stays a price column under its full header.
    for (Column& column : shape.columns) {
        if (column.role != ColumnRole::positionPrice || !column.header.ends_with(kSignColumnSuffix))
            continue;
        const std::string_view owner =
            std::string_view(column.header).substr(0, column.header.size() - kSignColumnSuffix.size());
        const auto price = std::ranges::find_if(
            shape.columns, [&](const Column& c) { return c.role == ColumnRole::positionPrice && c.header == owner; });
        if (price != shape.columns.end()) {
            column.role = ColumnRole::positionSign;
            column.priceColumn = static_cast<int>(price - shape.columns.begin());
        }
    }
    if (count(ColumnRole::positionPrice) == 0)
        return fail("Die Kopfzeile nennt außer dem Datum keine Spalte.");
    result.shape = std::move(shape);
    return result;
}

} // namespace exchange
