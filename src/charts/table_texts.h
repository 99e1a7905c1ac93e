#pragma once
// The texts of the tables laid over a chart: the value table (a row per slot) and the year table (the
// year's prices by month and day).

#include "charts/chart_data.h"
#include "charts/chart_numbers.h"

#include <string>
#include <vector>

namespace charts {

// A text and its column, in average character widths right of the table's left edge.
struct TableCell {
    int column = 0;
    std::string text;
    friend bool operator==(const TableCell&, const TableCell&) = default;
};

struct TableRow {
    int line = 0; // slot index; for the month chart the place among the listed days, from 1
    std::vector<TableCell> cells;
};

struct ValueTableText {
    std::vector<TableCell> headings; // none for the month chart
    std::vector<TableRow> rows;
};

ValueTableText valueTableText(const ChartTraits& traits, const ChartData& data);

// One price of the year table.
struct YearCell {
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31
    std::string text;
};

// "/95": the two-digit year of the first priced day, for the month headings.
std::string yearSuffix(const ChartData& data);

// Every day of the year with a price other than 0 and a readable date.
std::vector<YearCell> yearCells(const ChartData& data);

} // namespace charts
