#pragma once
// One backup copy: the source is opened first, the copy is written under a scratch name in the target
// directory, flushed to the medium and renamed over the old copy, so that a failed copy never destroys the
// copy made last time.

#include "core/data_dir.h"

#include <string_view>

namespace backup {

enum class CopyOutcome { copied, missing, readFailed, writeFailed };

struct CopyResult {
    CopyOutcome outcome = CopyOutcome::copied;
    int error = 0; // errno of the operation that failed
};

// Copies the program directory's file `name` into the target directory as `copyName`; both names are found
// regardless of case. missing when the source file does not exist; readFailed when it cannot be opened or
// read, writeFailed on any create, write, flush, close or rename error in the target directory.
[[nodiscard]] CopyResult copyIntoDirectory(const core::DataDir& from, std::string_view name, const core::DataDir& to,
                                           std::string_view copyName);

} // namespace backup
