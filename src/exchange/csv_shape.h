#pragma once
// What a CSV price file looks like: its separator, which column holds what, and its layout. The first
// record is the header.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

enum class Layout {
    perPositionAndDay, // a row per position and day: date, position, price, optional sign
    perDay,            // a row per day with a price column per position, optional "<position> Zeichen" columns
};

enum class ColumnRole {
    ignored, // a column the import does not read (a long file's volume, say)
    date,
    position,
    price,
    sign,
    positionPrice, // a row per day: the prices of the position the header names
    positionSign,  // a row per day: the signs of the position whose price column is `priceColumn`
};

struct Column {
    std::string header; // Windows-1252, as in the file
    ColumnRole role = ColumnRole::ignored;
    int priceColumn = -1; // positionSign only
};

struct CsvShape {
    char separator = ';';
    Layout layout = Layout::perPositionAndDay;
    std::vector<Column> columns;
    int headerLine = 1;
    // Title lines before the header (a download's name, a blank line): skipped, their bytes and count.
    std::size_t headerOffset = 0;
    int skippedLines = 0;
    // The position every row is for, when the file has no position column.
    bool fixedPosition = false;
};

// The index of the column of `role` (a header names each at most once), or kNoColumn.
inline constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);
std::size_t columnOf(const CsvShape& shape, ColumnRole role);

// Why a file cannot be read at all, and the line that shows it.
struct Malformed {
    int line = 0;
    std::string reason; // UTF-8
};

// Reads the header: the first line that names a date column (lines before it are titles). With
// `positionGiven` a file without a position column is the price history of that one position: its price
// column is the one named so (Kurs, Schluss, Close, Close/Last, Price, amount ...), else the only column
// of numbers. A Malformed when no separator fits or the header lacks a date, a price or a position column.
struct ShapeResult {
    std::optional<CsvShape> shape;
    Malformed malformed;
};
ShapeResult detectShape(std::string_view text, bool positionGiven);

// The separator that splits the header and the first rows into equally many fields (at least two): ';',
// TAB or ',' in this order when several fit; else the one that splits the header most.
char detectSeparator(std::string_view text);

// The role a header names in a file with a row per position and day: "Datum", "Kurs", "Position",
// "Zeichen" and their usual German and English synonyms, without regard to case.
ColumnRole headerRole(std::string_view header);

// The suffix that marks a sign column in a file with a row per day: "ALPHA Zeichen".
inline constexpr std::string_view kSignColumnSuffix = " Zeichen";

} // namespace exchange
