/*
 * Turns a window of formatted list lines back into figures a chart can draw. The value column is
 * cut out of the line, its fill turned into zeros and the figure parsed; the text right behind the
 * figure then gives the direction. A line without that column or without a number keeps its slot
 * with the value 0.
 */
#include "evaluation/quick_info_chart.h"

#include "core/list_line.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace evaluation {
namespace {

constexpr std::size_t kFillPlaces = 9;

std::string_view valueColumn(std::string_view line) {
    for (int separators = 0; separators < 2; ++separators) {
        const std::size_t at = line.find(core::kColumnSeparator);
        if (at == std::string_view::npos)
            return {};
        line.remove_prefix(at + core::kColumnSeparator.size());
    }
    return line;
}

char directionAfter(std::string_view rest) {
    if (rest.size() < 2 || rest[0] != ' ')
        return 0;
    rest.remove_prefix(1);
    if (rest.starts_with("+"))
        return '+';
    if (rest.starts_with("-"))
        return '-';
    if (rest.starts_with("±"))
        return '\xB1';
    return 0;
}

} // namespace

QuickInfoChart prepareQuickInfoChart(std::span<const std::string> lines, std::size_t top, QuickInfoKind kind) {
    QuickInfoChart chart;
    const bool signedKind = kind == QuickInfoKind::difference || kind == QuickInfoKind::percent;
    for (std::size_t i = 0; i < kChartLines && top + i < lines.size(); ++i) {
        const std::string& line = lines[top + i];
        std::string value(valueColumn(line));
        // The line is copied because the fill is overwritten: "____12.50 +" becomes "000012.50 +",
        // which parses as 12.5 and leaves " +" for directionAfter. from_chars would stop at a
        // leading underscore.
        std::replace(value.begin(), value.begin() + static_cast<std::ptrdiff_t>(std::min(value.size(), kFillPlaces)),
                     '_', '0');
        double number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc())
            number = 0;
        chart.values[i] = static_cast<float>(number);
        // `end` points into `value`, so the direction must be read while that copy lives.
        if (signedKind && error == std::errc())
            chart.directions[i] = directionAfter({end, static_cast<std::size_t>(value.data() + value.size() - end)});
        chart.labels[i] = line.substr(0, line.find('\t'));
    }
    return chart;
}

} // namespace evaluation
