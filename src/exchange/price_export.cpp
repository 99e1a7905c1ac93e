/*
 * Turns the stored price entries of the selected positions into CSV text and writes such a text to
 * disk as a separate step. Both layouts fetch a position's entries through entriesOf, which drops
 * invalid entries and other days and keeps the counts of what was left out. One layout writes rows
 * straight away while it walks the positions; the other first collects the values of all selected
 * positions, sorts them by date and column, and then fills the rows.
 */
#include "exchange/price_export.h"

#include "core/atomic_file.h"
#include "core/cp1252.h"
#include "core/fixed_text.h"
#include "core/quoted_field.h"
#include "exchange/csv_values.h"
#include "positions/price_file.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace exchange {
namespace {

using positions::PriceEntry;

// One exported entry of a row per day: its date, its column and the entry itself.
struct DayValue {
    // Year * 10000 + month * 100 + day, so that comparing the numbers compares the dates: 5 March
    // 2024 is 20240305.
    std::int32_t dateKey;
    std::uint32_t column;
    PriceEntry entry;
};

// The entry's day when its date and price are ones the import reads back.
std::optional<core::CalendarDay> exportableDay(const PriceEntry& entry) {
    // The check runs on the entry's encoded bytes: the first 14 must be digits before a date is
    // taken from them. Digits alone are not enough, as 310224 passes that test but is no calendar
    // day; isValidDate returns 0 for a real one.
    std::array<char, positions::kPriceEntrySize> bytes{};
    positions::encodePriceEntry(entry, bytes);
    constexpr std::ptrdiff_t kDateAndPriceDigits = 6 + 8; // they lead the entry
    if (!std::all_of(bytes.begin(), bytes.begin() + kDateAndPriceDigits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const core::CalendarDay day = positions::rawEntryDate(bytes.data());
    if (core::isValidDate(day.day, day.month, day.year) != 0)
        return std::nullopt;
    return day;
}

void appendNumber(std::string& out, int value, int width) {
    // Filled from the last digit forwards, which gives leading zeros: 3 with width 2 becomes 03.
    // The width must not exceed the 8 characters of the buffer, and digits beyond the width are
    // dropped.
    char digits[8];
    for (int i = width - 1; i >= 0; --i, value /= 10)
        digits[i] = static_cast<char>('0' + value % 10);
    out.append(digits, static_cast<std::size_t>(width));
}

void appendDate(std::string& out, const core::CalendarDay& day) {
    appendNumber(out, day.year, 4);
    out += '-';
    appendNumber(out, day.month, 2);
    out += '-';
    appendNumber(out, day.day, 2);
}

// A field in double quotes when it holds the separator, a quote, a line break or blanks at its ends.
void appendField(std::string& out, std::string_view text) {
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (quote)
        core::appendQuoted(out, text);
    else
        out.append(text);
}

// The sign as the import reads it back: none stays empty, a trailing blank goes, two blanks stay quoted.
void appendSign(std::string& out, const std::array<char, 2>& sign) {
    std::string_view code = core::fieldText(sign);
    // The length is tested before the conversion to UTF-8, where one character may take several
    // bytes. A letter followed by a blank loses the blank; two blanks pass unchanged and
    // appendField quotes them because of the blank at the ends.
    if (code.size() == 2 && code[1] == ' ' && code[0] != ' ')
        code.remove_suffix(1);
    appendField(out, core::toUtf8(code));
}

bool hasSign(const PriceEntry& entry) {
    return entry.sign[0] != '\0' || entry.sign[1] != '\0';
}

std::string positionName(const positions::PositionRecord& record) {
    return core::fieldUtf8(record.name);
}

class Exporter {
public:
    // Keeps references to all three arguments, so they must outlive the exporter; exportPrices
    // uses it within a single expression.
    Exporter(const core::DataDir& dir, const std::vector<positions::PositionRecord>& records,
             const ExportRequest& request)
        : dir_(dir), records_(records), request_(request) {}

    ExportResult run() {
        if (request_.layout == Layout::perPositionAndDay)
            perPosition();
        else
            perDay();
        // A member is not moved implicitly on return, and without the move the whole CSV text
        // would be copied. The result is gone afterwards, so an exporter runs once.
        return std::move(result_);
    }

private:
    // The selected entries of a position, in file order; false when its price file cannot be read.
    bool entriesOf(std::size_t position, std::vector<std::pair<core::CalendarDay, PriceEntry>>& out) {
        out.clear();
        const std::string file = positions::priceFileName(records_[position]);
        const core::FileStatus status = positions::readPriceEntries(dir_, file, entries_);
        // A position without a price file simply has no entries and is not reported; any other
        // failure lists the file and the export goes on with the next position.
        if (status != core::FileStatus::ok && status != core::FileStatus::notFound) {
            result_.unreadableFiles.push_back(file);
            return false;
        }
        for (const PriceEntry& entry : entries_) {
            const auto day = exportableDay(entry);
            if (!day) {
                // Counted before the day filter, so an export of a single day still reports the
                // invalid entries of the whole file.
                ++result_.invalidEntries;
                continue;
            }
            if (!request_.day || *day == *request_.day)
                out.emplace_back(*day, entry);
        }
        return true;
    }

    template <class Visit> void forSelected(Visit&& visit) {
        for (std::size_t i = 0; i < records_.size(); ++i)
            if (request_.position < 0 || static_cast<std::size_t>(request_.position) == i)
                visit(i);
    }

    void perPosition() {
        std::string& csv = result_.csv;
        csv.append(kExportHeaderPerPosition).append("\n");
        std::vector<std::pair<core::CalendarDay, PriceEntry>> selected;
        forSelected([&](std::size_t position) {
            if (!entriesOf(position, selected) || selected.empty())
                return;
            ++result_.positions;
            std::string name;
            // Quoted once per position, as the name is the same in each of its rows.
            appendField(name, positionName(records_[position]));
            for (const auto& [day, entry] : selected) {
                appendDate(csv, day);
                csv += ',';
                csv += name;
                csv += ',';
                appendPriceText(csv, entry.price);
                csv += ',';
                appendSign(csv, entry.sign);
                csv += '\n';
                ++result_.prices;
            }
        });
    }

    void perDay() {
        struct ColumnOf {
            std::size_t position;
            bool signs;
        };
        std::vector<ColumnOf> columns;
        std::vector<DayValue> values;
        std::vector<std::pair<core::CalendarDay, PriceEntry>> selected;
        forSelected([&](std::size_t position) {
            if (!entriesOf(position, selected) || selected.empty())
                return;
            // A column number is given only to a position with selected entries, so the numbers
            // have no gaps and index the columns vector directly.
            const auto column = static_cast<std::uint32_t>(columns.size());
            bool signs = false;
            for (const auto& [day, entry] : selected) {
                values.push_back({day.year * 10000 + day.month * 100 + day.day, column, entry});
                // Only selected entries decide whether the position gets a sign column; header and
                // rows both follow this flag, or their cells would shift against each other.
                signs = signs || hasSign(entry);
            }
            columns.push_back({position, signs});
        });
        result_.positions = columns.size();
        // The sort must be stable: two entries with the same date and column keep their file
        // order, and the row loop relies on the earlier one coming first.
        std::ranges::stable_sort(values, [](const DayValue& a, const DayValue& b) {
            return a.dateKey != b.dateKey ? a.dateKey < b.dateKey : a.column < b.column;
        });

        std::string& csv = result_.csv;
        csv += "Datum";
        for (const ColumnOf& column : columns) {
            const std::string name = positionName(records_[column.position]);
            csv += ',';
            appendField(csv, name);
            if (column.signs) {
                csv += ',';
                // The suffix joins the name before quoting, so that a name with a comma still
                // gives one quoted cell.
                appendField(csv, name + std::string(kSignColumnSuffix));
            }
        }
        csv += '\n';
        for (std::size_t at = 0; at < values.size();) {
            const std::int32_t key = values[at].dateKey;
            appendDate(csv, positions::entryDate(values[at].entry));
            // The next column to write. Having written column 1 it is 2, so another entry for
            // column 1 on that day is recognised as a repeat and not counted either.
            std::uint32_t column = 0;
            for (; at < values.size() && values[at].dateKey == key; ++at) {
                const DayValue& value = values[at];
                if (value.column < column)
                    continue; // a second entry of the day in the same file: the first one counts
                // Fills the columns without a price on this day, two cells where a sign column
                // exists. If column 0 has signs, column 1 has none and only column 2 has a price,
                // the date is followed by three commas for the empty cells, then by the comma and
                // the price.
                for (; column < value.column; ++column)
                    csv += columns[column].signs ? ",," : ",";
                csv += ',';
                appendPriceText(csv, value.entry.price);
                if (columns[column].signs) {
                    csv += ',';
                    appendSign(csv, value.entry.sign);
                }
                ++column;
                ++result_.prices;
            }
            // Positions after the last price of the day need their empty cells too, so that each
            // row has as many cells as the header.
            for (; column < columns.size(); ++column)
                csv += columns[column].signs ? ",," : ",";
            csv += '\n';
        }
    }

    const core::DataDir& dir_;
    const std::vector<positions::PositionRecord>& records_;
    const ExportRequest& request_;
    ExportResult result_;
    std::vector<PriceEntry> entries_;
};

} // namespace

ExportResult exportPrices(const core::DataDir& dir, const std::vector<positions::PositionRecord>& records,
                          const ExportRequest& request) {
    return Exporter(dir, records, request).run();
}

core::FileStatus writeExportFile(const std::filesystem::path& target, std::string_view csv) {
    // A bare file name has no parent path and means the current directory. The scratch file has to
    // be in the target's own directory because a rename cannot cross file systems.
    const std::filesystem::path parent = target.has_parent_path() ? target.parent_path() : ".";
    core::ScratchFile scratch{core::DataDir(parent)};
    if (!scratch.isOpen())
        return core::FileStatus::ioError;
    scratch.write(csv);
    return scratch.commitOver(target);
}

} // namespace exchange
