/*
 * Builds the detail list of a position from its price file and turns its lines into text.
 * readDetailList feeds the file to DetailList::add block by block; add parses each block in
 * chunks, keeps the entries inside the period and computes each change from the line kept before.
 * Blocks must therefore arrive in file order, with the place counted on across them. Dates and
 * signs keep their stored characters until the text functions convert them.
 */
#include "evaluation/detail_list.h"

#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/fixed_text.h"
#include "core/list_line.h"
#include "core/number_format.h"
#include "core/period.h"
#include "positions/entry_parsing.h"
#include "positions/price_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

namespace evaluation {
namespace {

constexpr std::string_view kBeyondLargestPercent = ">9999.99";

// An entry with other characters than digits, each field read as the price dialogs read it.
void parseExactly(const char* entry, std::int32_t& periodKey, std::int32_t& hundredths) {
    const core::CalendarDay date = positions::rawEntryDate(entry);
    periodKey = core::periodKey(date.day, date.month, date.year);
    const positions::PriceEntry decoded = positions::decodePriceEntry(
        std::span<const char, positions::kPriceEntrySize>(entry, positions::kPriceEntrySize));
    // Rounds instead of cutting off, as a price times 100 can fall just short of the whole number
    // in floating point.
    hundredths = static_cast<std::int32_t>(std::llround(positions::priceOf(decoded) * 100));
}

void appendCp1252(std::string& text, std::string_view bytes) {
    // Plain ASCII is the same in UTF-8, so only text with a byte of 0x80 or above is converted.
    if (std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        text += bytes;
    else
        core::appendAsUtf8(text, bytes);
}

} // namespace

PriceChange detailChange(std::int32_t fromHundredths, std::int32_t toHundredths) {
    PriceChange change = changeBetween(fromHundredths, toHundredths);
    // From 0 to 1250 and from 1250 to 0 both give 100000 percent; other changes keep the
    // percentage of changeBetween.
    if ((change.direction == Direction::rise && fromHundredths == 0) ||
        (change.direction == Direction::fall && toHundredths == 0))
        change.percent = kZeroPricePercent;
    return change;
}

void DetailList::add(const char* entries, std::size_t entryCount, std::int32_t firstPlace, const PeriodKeys& period) {
    positions::ParsedEntries chunk;
    for (std::size_t start = 0; start < entryCount; start += positions::kParsedChunk) {
        const std::size_t n = std::min(positions::kParsedChunk, entryCount - start);
        const char* chunkEntries = entries + start * positions::kPriceEntrySize;
        positions::parseEntries(chunkEntries, n, chunk);
        for (std::size_t i = 0; i < n; ++i) {
            const char* entry = chunkEntries + i * positions::kPriceEntrySize;
            std::int32_t key = chunk.periodKey[i];
            std::int32_t hundredths = chunk.hundredths[i];
            // Bit i of the mask marks entry i of the chunk. Its values are replaced before the
            // period test, which needs the right key.
            if ((chunk.other >> i & 1) != 0)
                parseExactly(entry, key, hundredths);
            if (key < period.from || key > period.to)
                continue;
            DetailLine line;
            // Entries outside the period count too: with a firstPlace of 101, the entry at index 5
            // of the block has place 106 even if those before it were skipped.
            line.place = firstPlace + static_cast<std::int32_t>(start + i);
            std::memcpy(line.date.data(), entry, line.date.size());
            line.hundredths = hundredths;
            std::memcpy(line.sign.data(), entry + 14, line.sign.size());
            // The lines outlast the call, so the first line kept from a block is compared with the
            // last one of the blocks before. The first line in the period has no change, even if
            // the file holds earlier prices.
            if (!lines.empty()) {
                line.hasChange = true;
                line.change = detailChange(lines.back().hundredths, hundredths);
            }
            lines.push_back(line);
        }
    }
}

core::FileStatus readDetailList(const core::DataDir& dir, std::string_view fileName, const PeriodKeys& period,
                                DetailList& out) {
    out.lines.clear();
    const auto path = dir.find(fileName);
    if (!path)
        return core::FileStatus::notFound;
    // An upper bound, as the period may drop entries: 1600 bytes reserve 100 lines.
    if (const long size = core::fileSize(*path); size > 0)
        out.lines.reserve(std::min(static_cast<std::size_t>(size) / positions::kPriceEntrySize,
                                   static_cast<std::size_t>(core::kMaxLoopRecords)));
    std::int32_t place = 1;
    const core::FileStatus status = core::readRecordBlocks(*path, positions::kPriceEntrySize, core::kMaxLoopRecords,
                                                           [&](const char* block, std::size_t count) {
                                                               out.add(block, count, place, period);
                                                               place += static_cast<std::int32_t>(count);
                                                               return true;
                                                           });
    if (status != core::FileStatus::ok)
        out.lines.clear();
    return status;
}

std::string detailDate(const std::array<char, 6>& date) {
    const std::array<char, 8> text{date[0], date[1], '.', date[2], date[3], '.', date[4], date[5]};
    std::string out;
    appendCp1252(out, {text.data(), text.size()});
    return out;
}

void appendDetailLineText(std::string& text, const DetailLine& line) {
    char place[16];
    text.append(place, std::to_chars(std::begin(place), std::end(place), line.place).ptr);
    text += core::kColumnSeparator;
    text += detailDate(line.date);
    text += core::kColumnSeparator;
    text += '_';
    core::formatPrice(line.hundredths / 100.0, text, core::Padding::underscores);
    text += "  ";
    appendCp1252(text, core::fieldText(line.sign));
    text += core::kColumnSeparator;
    // The first line ends behind the price column; printDetailRow stops at the empty difference.
    if (!line.hasChange)
        return;
    core::formatPrice(line.change.difference, text, core::Padding::underscores);
    text += ' ';
    text += directionText(line.change.direction);
    text += core::kColumnSeparator;
    // kZeroPricePercent ends up here too, so its 100000 is not written as a number.
    if (line.change.percent > kLargestPercent)
        text += kBeyondLargestPercent;
    else
        core::formatPrice(line.change.percent, text, core::Padding::underscores);
}

// Gives the two characters appendDetailLineText leaves in front of the separator, so both must
// change together: no sign gives two blanks, "T" gives " T" and "PS" stays "PS".
std::array<char, 2> shownSign(const DetailLine& line) {
    if (line.sign[0] == '\0')
        return {' ', ' '};
    if (line.sign[1] == '\0')
        return {' ', line.sign[0]};
    return line.sign;
}

} // namespace evaluation
