#pragma once
// Playing a backup back into the program directory: every file the backup holds replaces the program's file of
// that name, all of them in one change through the change journal, so that a crash leaves the old files or the
// restored ones. Files the backup does not hold stay as they are.

#include "backup/data_backup.h"
#include "core/data_dir.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace backup {

struct BackupContents {
    MemberList list{};                // the files the backup holds, in the backup's order
    std::vector<std::string> names{}; // each as the backup spells it
    std::vector<long> sizes{};        // bytes, one per member
    std::time_t written = 0;          // when the newest of them was written
};

[[nodiscard]] BackupContents readBackupContents(const core::DataDir& backup);

// "17.12.2026 09:05", local time.
std::string writtenText(std::time_t written);

enum class RestoreFailure {
    none,
    readFailed,  // a file of the backup could not be read: nothing was changed
    writeFailed, // the program directory could not take the files: nothing was changed
    pending,     // the change was begun and is completed at the next start
};

struct RestoreResult {
    int restored = 0;
    RestoreFailure failure = RestoreFailure::none;
    std::string file{}; // the file of the backup that could not be read
    int error = 0;
};

// Replaces the program's file of each name (found regardless of case; a missing one is created under the
// name as given) with the backup's file of that name.
[[nodiscard]] RestoreResult restoreBackup(const core::DataDir& program, const core::DataDir& backup,
                                          const std::vector<std::string>& names);

// The message after a restore from drive `drive` ("a:"), UTF-8.
std::string restoreMessage(const RestoreResult& result, std::string_view drive);

} // namespace backup
