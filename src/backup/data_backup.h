#pragma once
// The backup of the data files onto a disk: the bank connections, the positions with every position's price
// file and the depots with every depot's entry file, in that order, each under its own name. The address book
// is not part of it.

#include "core/data_dir.h"

#include <cstdint>
#include <filesystem>

namespace backup {

// The bank connection file; kept here until its subsystem gives it a shared name.
inline constexpr char kBankConnectionFileName[] = "kontnam.000";

struct BackupResult {
    std::int16_t copied = 0; // files written
    bool failed = false;     // a copy failed; the backup stopped there
};

// Copies into the directory `target`. A main file that is missing is skipped, and so is the price file of a
// position without prices or the entry file of a depot without entries. The first copy that fails ends the
// backup; the copies made before it stay.
BackupResult backUpDataFiles(const core::DataDir& program, const std::filesystem::path& target);

} // namespace backup
