/*
 * Resolves typed paths and loads positions, both against the running program's data directory.
 */
#include "exchange/typed_file.h"

#include "exchange/csv_file.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <cstdlib>

namespace exchange {

std::filesystem::path dialogPath(std::string_view typed) {
    std::optional<std::filesystem::path> home;
    // An empty HOME counts as unset.
    if (const char* value = std::getenv("HOME"); value != nullptr && *value != '\0')
        home = value;
    return typedPath(typed, ui::program().dir.root(), home);
}

std::vector<positions::PositionRecord> dialogPositions() {
    std::vector<positions::PositionRecord> records;
    // Only ioError is reported to the user; with any other status the records are returned
    // silently.
    if (positions::readPositions(ui::program().dir, records) == core::FileStatus::ioError)
        ui::reportUnreadable({positions::kPositionFileName});
    return records;
}

} // namespace exchange
