#pragma once
// Exporting price entries as CSV in UTF-8 with a header, dates as YYYY-MM-DD and prices with a decimal
// point, separated by commas, so that spreadsheets and scripts read the file as it is. An export read back by
// the import gives the same price files.

#include "core/data_dir.h"
#include "core/dates.h"
#include "core/file_status.h"
#include "exchange/csv_shape.h"
#include "positions/position_file.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

struct ExportRequest {
    // A row per position and day lists each position's entries in the order of its price file; a row per day
    // lists the days in date order with a column per position (and "<position> Zeichen" for positions whose
    // entries carry signs).
    Layout layout = Layout::perPositionAndDay;
    int position = -1;                    // 0-based index of the one position to export; -1: all positions
    std::optional<core::CalendarDay> day; // only the entries of this day
};

struct [[nodiscard]] ExportResult {
    std::string csv;
    std::size_t prices = 0;
    std::size_t positions = 0;                // positions with at least one exported price
    std::size_t invalidEntries = 0;           // entries whose date or price is not one; left out
    std::vector<std::string> unreadableFiles; // Windows-1252 names of price files that could not be read
};

inline constexpr std::string_view kExportHeaderPerPosition = "Datum,Position,Kurs,Zeichen";

ExportResult exportPrices(const core::DataDir& dir, const std::vector<positions::PositionRecord>& records,
                          const ExportRequest& request);

// Writes the file atomically: a scratch file beside it, flushed and renamed over it.
core::FileStatus writeExportFile(const std::filesystem::path& target, std::string_view csv);

} // namespace exchange
