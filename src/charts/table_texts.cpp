/*
 * Turns the chart data into the texts of the value table and the year table, without drawing
 * anything. valueTableText picks the row builder by the chart's group, and within the detail group
 * by the display number; each builder adds rows whose cells carry a column in character widths and
 * whose line number the drawing code turns into a height. The year table takes its texts from
 * yearCells and yearSuffix instead, which read the date texts by fixed character positions.
 */
#include "charts/table_texts.h"

#include "charts/chart_texts.h"
#include "charts/chart_values.h"
#include "core/number_format.h"

namespace charts {
namespace {

// Columns, in average character widths.
constexpr int kNumberColumn = 3;
constexpr int kNameColumn = 8;
constexpr int kDetailValueColumn = 24;
constexpr int kValueColumn = 26;
constexpr int kLastColumn = 36;
constexpr std::size_t kNameLength = 13;
constexpr std::size_t kDetailNameLength = 12;
constexpr int kDayTextLength = 8;

// formatPrice fills the string passed to it. Table rows keep the underscore padding; the year
// cells ask for none.
std::string price(double value, core::Padding padding = core::Padding::underscores) {
    std::string text;
    core::formatPrice(value, text, padding);
    return text;
}

std::string valueHeading(int display) {
    switch (display) {
    case 400:
        return "Akt. Tag";
    case 401:
    case 402:
        return "Differenz";
    case 412:
        return "Gewinn";
    case 413:
        return "Verlust";
    case 414:
        return "G/V";
    case 416:
        return "Anzahl";
    default:
        // Numbers without a case of their own split at 420: 420 and above read "Ergebnis", lower
        // ones such as 410 or 415 read "Kurs".
        return display >= 420 ? "Ergebnis" : "Kurs";
    }
}

std::string lastHeading(int display) {
    if (display == 400)
        return "Vortag";
    if (display >= 410 && display <= 415)
        return "TT.MM.JJ";
    return " ";
}

std::vector<TableCell> headings(const ChartTraits& traits) {
    return {{kNumberColumn, traits.display == 416 ? "Zch." : "Nr."},
            {kNameColumn, "Position"},
            {kValueColumn, valueHeading(traits.display)},
            {kLastColumn, lastHeading(traits.display)}};
}

// A value with its direction behind a blank.
std::string withDirection(std::string value, char direction) {
    // The blank is added even when the direction is 0, which stands for no sign.
    value += ' ';
    if (direction != 0)
        value += direction;
    return value;
}

std::string_view directionText(char direction) {
    // Anything but '+' and '-' reads as "±", a direction of 0 included.
    return direction == '+' ? "+" : direction == '-' ? " -" : "±";
}

std::string dayText(const ChartData& data, int index) {
    return std::string(firstCharacters(data.dayTexts[static_cast<std::size_t>(index)], kDayTextLength));
}

void overviewRows(const ChartTraits& traits, const ChartData& data, ValueTableText& table) {
    for (int i = 0; i < 16; ++i) {
        const OverviewRow row = overviewRow(data, data.startRow + i);
        TableRow line{
            i,
            {{kNumberColumn, std::to_string(data.startRow + i + 1)},
             {kNameColumn, std::string(firstCharacters(data.labels[static_cast<std::size_t>(i)], kNameLength))}}};
        // A price of 0 leaves the value cell out, while the row keeps its number and label.
        if (row.price != 0)
            line.cells.push_back({kValueColumn, price(overviewMagnitude(traits, row))});
        // The value is drawn as a magnitude, so outside chart 400 the last column has to carry its
        // sign.
        if (traits.display != 400)
            line.cells.push_back({kLastColumn, std::string(directionText(row.direction))});
        else if (row.previousPrice != 0)
            line.cells.push_back({kLastColumn, price(row.previousPrice)});
        table.rows.push_back(std::move(line));
    }
}

void detailRows(const ChartTraits& traits, const ChartData& data, ValueTableText& table) {
    // Chart 416 lists sign codes in place of row numbers; it has one row less and no date column.
    const int rows = traits.display == 416 ? 15 : 16;
    const std::string name(firstCharacters(data.positionName, kDetailNameLength));
    for (int i = 0; i < rows; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        std::string value = price(data.values[slot]);
        if (traits.display == 414)
            value = withDirection(std::move(value), data.directions[slot]);
        TableRow line{i,
                      {{kNumberColumn, traits.display == 416 ? std::string(signCode(i)) : std::to_string(i + 1)},
                       {kNameColumn, name},
                       {kDetailValueColumn, std::move(value)}}};
        if (traits.display != 416)
            line.cells.push_back({kLastColumn, dayText(data, i)});
        table.rows.push_back(std::move(line));
    }
}

// Only the days that have a price, one after the other.
void monthRows(const ChartData& data, ValueTableText& table) {
    const std::string name(firstCharacters(data.positionName, kDetailNameLength));
    int listed = 0;
    // The day is itself the slot index, so slot 0 is not read here.
    for (int day = 1; day <= 31; ++day) {
        const auto slot = static_cast<std::size_t>(day);
        // The date text decides, not the value: a day with a date and a value of 0 is still
        // listed.
        if (data.dayTexts[slot].empty())
            continue;
        table.rows.push_back({++listed,
                              {{kNumberColumn, std::to_string(day)},
                               {kNameColumn, name},
                               {kDetailValueColumn, price(data.values[slot])},
                               {kLastColumn, dayText(data, day)}}});
    }
}

void quickInfoRows(const ChartTraits& traits, const ChartData& data, ValueTableText& table) {
    for (int i = 0; i < 16; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        std::string value = price(data.values[slot]);
        if (traits.fromMiddle)
            value = withDirection(std::move(value), data.directions[slot]);
        table.rows.push_back({i,
                              {{kNumberColumn, std::to_string(i + 1)},
                               {kNameColumn, std::string(firstCharacters(data.labels[slot], kNameLength))},
                               {kValueColumn, std::move(value)},
                               {kValueColumn, dayText(data, i)}}});
    }
}

// Two digits at `at`, or 0.
int twoDigits(std::string_view text, std::size_t at) {
    // The length is tested first, so the characters read after it exist. 0 can stand for
    // unreadable because no day or month has that number.
    if (text.size() < at + 2 || text[at] < '0' || text[at] > '9' || text[at + 1] < '0' || text[at + 1] > '9')
        return 0;
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

} // namespace

ValueTableText valueTableText(const ChartTraits& traits, const ChartData& data) {
    ValueTableText table;
    // The month chart gets no headings, and the drawing code takes the empty list as the sign to
    // leave out the heading rule too.
    if (traits.display != 417)
        table.headings = headings(traits);
    switch (traits.group) {
    case ChartGroup::priceOverview:
        overviewRows(traits, data, table);
        break;
    case ChartGroup::detail:
        if (traits.display == 417)
            monthRows(data, table);
        else
            detailRows(traits, data, table);
        break;
    case ChartGroup::quickInfo:
        quickInfoRows(traits, data, table);
        break;
    }
    return table;
}

std::string yearSuffix(const ChartData& data) {
    // From "24.12.95" the characters at 6 and 7 give "/95"; a text shorter than 8 characters gives
    // "/" alone.
    const std::string_view day = firstDayText(data, 1, kValueCount - 1);
    return "/" + std::string(day.size() >= 8 ? day.substr(6, 2) : std::string_view{});
}

std::vector<YearCell> yearCells(const ChartData& data) {
    std::vector<YearCell> cells;
    // Slot 0 is left out, as in yearSuffix.
    for (std::size_t p = 1; p < kValueCount; ++p) {
        if (data.values[p] == 0)
            continue;
        // The day is read at characters 0 and 1, the month at 3 and 4: "24.12.95" gives 24 and 12.
        const int day = twoDigits(data.dayTexts[p], 0);
        const int month = twoDigits(data.dayTexts[p], 3);
        // The limits keep each cell within the 12 columns and 31 rows of the year table; an
        // unreadable date gives 0 and drops out here.
        if (month >= 1 && month <= 12 && day >= 1 && day <= 31)
            cells.push_back({month, day, price(data.values[p], core::Padding::none)});
    }
    return cells;
}

} // namespace charts
