/*
 * Builds the one-line texts for positions, depots and price entries. Each function starts a string
 * with its first column and appends the others, so the order of the calls is the order of the
 * columns. The number comes last, except in a history line, which opens with it.
 */
#include "positions/list_lines.h"

#include "core/cp1252.h"
#include "core/fixed_text.h"
#include "positions/number_format.h"

namespace positions {
namespace {

constexpr std::size_t kTypeCodeLength = 3;

// The separator goes in front of the text, so a line's first column has to be written without this
// function.
void appendColumn(std::string& line, std::string_view text) {
    line += kColumnSeparator;
    line += text;
}

} // namespace

std::string nameLine(const PositionRecord& record, int number) {
    std::string line = core::fieldUtf8(record.name);
    appendRecordNumber(line, number);
    return line;
}

std::string selectionLine(const PositionRecord& record, int number) {
    // first() requires the type field to hold at least this many characters.
    std::string line = core::fieldUtf8(std::span<const char>(record.type).first(kTypeCodeLength));
    appendColumn(line, core::fieldUtf8(record.name));
    appendColumn(line, core::fieldUtf8(record.dividend));
    appendColumn(line, core::fieldUtf8(record.remark));
    appendRecordNumber(line, number);
    return line;
}

std::string depotSelectionLine(std::string_view name, std::string_view depotNumber, std::string_view bankNumber,
                               int number) {
    // Fills the column that holds the type code in selectionLine; the arguments are appended
    // unconverted, unlike record fields.
    std::string line = "DEP";
    appendColumn(line, name);
    appendColumn(line, depotNumber);
    appendColumn(line, bankNumber);
    appendRecordNumber(line, number);
    return line;
}

std::string historyLine(const PriceEntry& entry, int number) {
    std::string line = std::to_string(number);
    line += kColumnSeparator;
    // The date characters are copied as stored, without a check: 050324 gives 05.03.24.
    line.append(entry.day.data(), entry.day.size());
    line += '.';
    line.append(entry.month.data(), entry.month.size());
    line += '.';
    line.append(entry.year.data(), entry.year.size());
    line += kColumnSeparator;
    formatPrice(priceOf(entry), line, Padding::underscores);
    return line;
}

} // namespace positions
