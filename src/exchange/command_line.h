#pragma once
// Importing and exporting prices from the command line, without a window, so that a daily job can fetch
// prices and import them:
//     tickorax --dir DIR --import-prices FILE [--keep-good-rows] [--position NAME]
//     tickorax --dir DIR --export-prices FILE [--position NAME] [--day DD.MM.YYYY] [--wide]
// FILE "-" is standard input or output.

#include "core/data_dir.h"
#include "core/directory_lock.h"
#include "exchange/csv_values.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace exchange {

struct PriceCommand {
    enum class Action { importPrices, exportPrices };
    Action action = Action::importPrices;
    std::filesystem::path file;
    bool keepGoodRows = false;
    std::string position;           // UTF-8; empty: all positions, or the file names them
    std::optional<std::string> day; // DD.MM.YYYY
    bool wide = false;              // export a row per day with a column per position
    std::optional<NumberForm> numberForm; // import: how "1.234" is read, when the file does not show it
};

// Exit statuses.
inline constexpr int kCommandDone = 0;
inline constexpr int kCommandRefusedValues = 1; // values were refused (all or only the bad ones not stored)
inline constexpr int kCommandNotWritten = 1;    // the export could not be written whole
inline constexpr int kCommandNoDirectory = 1;   // the --dir of a job does not exist (nothing is created)
inline constexpr int kCommandWrongCall = 2;
inline constexpr int kCommandFileFault = 3;     // the file cannot be read or written, or is malformed
inline constexpr int kCommandDirectoryBusy = 4; // another instance works in the directory, or it cannot be used

// Whether the command may work in the directory held by `lock`: no other instance in it and an interrupted
// change completed; says on `err` what is wrong.
bool takeProgramDirectory(const core::DataDir& dir, const core::DirectoryLock& lock, std::ostream& err);

// Takes the program directory as the program does (its lock, then completing an interrupted change) and
// runs the command; the summary goes to `out`, faults to `err`.
int runPriceCommand(const core::DataDir& dir, const PriceCommand& command, std::ostream& out, std::ostream& err);

} // namespace exchange
