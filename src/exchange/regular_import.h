#pragma once
// Planning the import of a regular file on several threads. Most files a bank or broker writes are regular:
// plain ASCII text without quotes, a row per position and day, every position known and every date and price
// taken as it stands. Their rows are read in parts side by side; the values are applied to the price files in
// the order of the file, as reading it row by row would apply them.

#include "core/data_dir.h"
#include "exchange/price_import.h"

#include <optional>
#include <string_view>

namespace exchange {

// The plan reading the file row by row would make, or nothing as soon as a row is not regular (any row that
// would be skipped or refused, a quote, a byte that is no ASCII character, another layout): then the file is
// read row by row.
std::optional<ImportPlan> planRegularImport(const core::DataDir& dir, std::string_view csvBytes,
                                            const ImportOptions& options);

} // namespace exchange
