#pragma once
// The quick info: one figure per position over the evaluation period, one list line per position.

#include "core/data_dir.h"
#include "core/dates.h"
#include "evaluation/position_statistics.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace evaluation {

// In the order of the menu.
enum class QuickInfoKind { highest, lowest, mean, last, entries, rises, falls, unchanged, difference, percent };

// What belongs to one kind: the DialogMode that selects it, its title and its chart.
struct QuickInfoKindInfo {
    std::int16_t dialogMode;
    QuickInfoKind kind;
    std::string_view title; // ends in two blanks
    std::int16_t chartDisplay;
};

// All ten kinds, in the order of the menu.
std::span<const QuickInfoKindInfo> quickInfoKinds();

// The kind a DialogMode selects; nullptr for any other DialogMode.
const QuickInfoKindInfo* quickInfoKind(int dialogMode);

// The title of the kind; empty for a DialogMode that is no quick info kind.
std::string kindTitleText(int dialogMode);

// The position's name (UTF-8), "\t| ", the date or date range of the figure, "\t| ", the figure.
std::string quickInfoLine(std::string_view name, const PositionStatistics& statistics, QuickInfoKind kind);

struct QuickInfoRequest {
    core::EvaluationPeriod period;
    std::string typeFilter; // "ALL" or a type code
    QuickInfoKind kind = QuickInfoKind::highest;
};

struct QuickInfoList {
    std::vector<std::string> lines;
    std::vector<std::string> unreadableFiles; // there but not readable (Windows-1252 names): no lines for them
};

// One line per position of the position file that passes the type filter and has a price file, in the order
// of the position file. No lines without a position file.
QuickInfoList quickInfoLines(const core::DataDir& dir, const QuickInfoRequest& request);

} // namespace evaluation
