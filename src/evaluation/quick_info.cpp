/*
 * Builds the quick info list: quickInfoLines reads the positions, drops those the type filter
 * excludes, gathers the figures of the rest from their price files in parallel, and then turns
 * them into lines one after another. The figures are the same whatever kind is requested; the kind
 * matters only in quickInfoLine, when the text is put together. A constant table ties each kind to
 * its dialog mode, title and chart.
 */
#include "evaluation/quick_info.h"

#include "core/cp1252.h"
#include "core/fixed_text.h"
#include "core/list_line.h"
#include "core/parallel.h"
#include "core/type_names.h"
#include "evaluation/price_change.h"
#include "positions/position_file.h"
#include "positions/price_file.h"

#include <array>

namespace evaluation {
namespace {

// Callers of quickInfoKinds see the rows in this order. The modes are not ascending, so
// quickInfoKind has to search for one.
constexpr std::array<QuickInfoKindInfo, 10> kKinds{{
    {311, QuickInfoKind::highest, "Höchststände  ", 420},
    {312, QuickInfoKind::lowest, "Tiefststände  ", 421},
    {313, QuickInfoKind::mean, "Mittlere Werte  ", 422},
    {314, QuickInfoKind::last, "Letzte Werte  ", 428},
    {317, QuickInfoKind::entries, "Anzahl Einträge  ", 423},
    {315, QuickInfoKind::rises, "Anzahl Zugänge  ", 426},
    {316, QuickInfoKind::falls, "Anzahl Abgänge  ", 427},
    {329, QuickInfoKind::unchanged, "Anzahl Gleicher Kurs  ", 429},
    {318, QuickInfoKind::difference, "Kursdifferenz absolut  ", 424},
    {319, QuickInfoKind::percent, "Kursdifferenz prozentual  ", 425},
}};

std::string dateRange(const PositionStatistics& s) {
    return dateText(s.first) + " - " + dateText(s.last);
}

std::string changeText(const PositionStatistics& s, bool percent) {
    const PriceChange change = changeBetween(s.first.hundredths, s.last.hundredths);
    // This text carries no direction sign. A rise from 0.50 to 60.00 is 100 * 6000 / 50 - 100 =
    // 11900 percent and ends here.
    if (percent && change.percent > kLargestPercent)
        return "> 9999.99";
    std::string text = listNumber(percent ? change.percent : change.difference);
    return text.append(" ").append(directionText(change.direction));
}

bool passesFilter(const positions::PositionRecord& record, std::string_view typeFilter) {
    // Compares exactly three characters of the stored type, so a filter of another length matches
    // nothing unless it is kAllTypes.
    return typeFilter == core::kAllTypes || std::string_view(record.type.data(), 3) == typeFilter;
}

} // namespace

std::span<const QuickInfoKindInfo> quickInfoKinds() {
    return kKinds;
}

const QuickInfoKindInfo* quickInfoKind(int dialogMode) {
    for (const QuickInfoKindInfo& info : kKinds)
        if (info.dialogMode == dialogMode)
            return &info;
    return nullptr;
}

std::string kindTitleText(int dialogMode) {
    const QuickInfoKindInfo* info = quickInfoKind(dialogMode);
    return info ? std::string(info->title) : std::string();
}

std::string quickInfoLine(std::string_view name, const PositionStatistics& s, QuickInfoKind kind) {
    std::string line(name);
    line += core::kColumnSeparator;
    switch (kind) {
    case QuickInfoKind::highest:
        return line.append(dateText(s.highest)).append(core::kColumnSeparator).append(listNumber(s.highest.value()));
    case QuickInfoKind::lowest:
        return line.append(dateText(s.lowest)).append(core::kColumnSeparator).append(listNumber(s.lowest.value()));
    case QuickInfoKind::last:
        return line.append(dateText(s.last)).append(core::kColumnSeparator).append(listNumber(s.last.value()));
    default:
        break;
    }
    // The kinds handled above show the date of one entry; the rest show the first and last counted
    // dates, or "00000000 - 00000000" when nothing was counted.
    line.append(dateRange(s)).append(core::kColumnSeparator);
    switch (kind) {
    case QuickInfoKind::mean:
        return line.append(listNumber(s.mean()));
    case QuickInfoKind::entries:
        return line.append(std::to_string(s.count));
    case QuickInfoKind::rises:
        return line.append(std::to_string(s.rises));
    case QuickInfoKind::falls:
        return line.append(std::to_string(s.falls));
    case QuickInfoKind::unchanged:
        return line.append(std::to_string(s.unchanged));
    case QuickInfoKind::difference:
        return line.append(changeText(s, false));
    default:
        return line.append(changeText(s, true));
    }
}

QuickInfoList quickInfoLines(const core::DataDir& dir, const QuickInfoRequest& request) {
    QuickInfoList list;
    std::vector<positions::PositionRecord> records;
    if (positions::readPositions(dir, records) == core::FileStatus::ioError)
        list.unreadableFiles.emplace_back(positions::kPositionFileName);
    // Has to come before the two vectors below are sized, since index i must mean the same
    // position in all three.
    std::erase_if(records, [&](const auto& record) { return !passesFilter(record, request.typeFilter); });
    const PeriodKeys keys = periodKeys(request.period);
    std::vector<PositionStatistics> figures(records.size());
    std::vector<core::FileStatus> statuses(records.size());
    // Each index writes only its own elements of the presized vectors, so the parallel calls share
    // no result.
    core::forEachIndexInParallel(records.size(), [&](std::size_t i) {
        statuses[i] = readPositionStatistics(dir, positions::priceFileName(records[i]), keys, figures[i]);
    });
    // Runs once the reads are done, which keeps the lines in position file order whichever
    // finished first. A position without a price file is passed over silently; one whose file has
    // no counted entry still gets a line.
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (statuses[i] == core::FileStatus::ok)
            list.lines.push_back(quickInfoLine(core::fieldUtf8(records[i].name), figures[i], request.kind));
        else if (statuses[i] == core::FileStatus::ioError)
            list.unreadableFiles.push_back(positions::priceFileName(records[i]));
    }
    return list;
}

} // namespace evaluation
