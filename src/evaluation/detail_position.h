#pragma once
// The position the detail information shows: its name and type as its header, charts and printouts show them,
// its price file and its detail list.

#include "core/data_dir.h"
#include "core/file_status.h"
#include "evaluation/detail_list.h"

#include <cstdint>
#include <string>

namespace evaluation {

struct DetailPosition {
    std::string name;      // UTF-8
    std::string typeText;  // UTF-8, "AKT Aktie"
    std::string priceFile; // Windows-1252
    DetailList list;
};

// Reads the position with 0-based `index` and its detail list: notFound when there is no such position (all
// empty), else the status of its price file (the list is empty unless ok).
core::FileStatus loadDetailPosition(const core::DataDir& dir, std::int32_t index, const PeriodKeys& period,
                                    DetailPosition& out);

} // namespace evaluation
