#pragma once
// The backup of the data files onto a disk: the bank connections, the positions with every position's price
// file, the depots with every depot's entry file, then the address book, the settings file and the profile,
// in that order, each under its own name.

#include "core/data_dir.h"
#include "core/file_status.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace backup {

// One file of a backup: its name in the program directory and the name of its copy (Windows-1252).
struct Member {
    std::string name;
    std::string copyName;
};

struct MemberList {
    std::vector<Member> members{};
    // ioError when a position or depot file is there but cannot be read: the list misses the files it names.
    core::FileStatus status = core::FileStatus::ok;
    std::string unreadable{}; // that file
    int error = 0;            // errno of the failed read
};

// The files of the backup that exist in `dir`, in the backup's order, each once. `dir` may be the program
// directory or a backup: the names are found regardless of case.
[[nodiscard]] MemberList backupMembers(const core::DataDir& dir);

enum class BackupFailure {
    none,
    listUnreadable,         // the member list could not be read: nothing was copied
    readFailed,             // a data file could not be read
    writeFailed,            // a copy could not be written
    insideProgramDirectory, // the target is the program directory or lies in it: nothing was copied
};

struct [[nodiscard]] BackupResult {
    std::int16_t copied = 0; // files written
    BackupFailure failure = BackupFailure::none;
    std::string file{}; // the file the failure concerns
    int error = 0;      // errno of the failed operation
    bool failed() const { return failure != BackupFailure::none; }
};

// Whether `target` is the program directory itself or a folder inside it (links resolved).
bool isInsideProgramDirectory(const core::DataDir& program, const std::filesystem::path& target);

// Copies into the directory `target`. A main file that is missing is skipped, and so is the price file of a
// position without prices or the entry file of a depot without entries. The first copy that fails ends the
// backup; the copies made before it stay.
[[nodiscard]] BackupResult backUpDataFiles(const core::DataDir& program, const std::filesystem::path& target);

// The message after a backup onto drive `drive` ("a:"), UTF-8.
std::string backupMessage(const BackupResult& result, std::string_view drive);

} // namespace backup
