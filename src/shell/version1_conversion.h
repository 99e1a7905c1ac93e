#pragma once
// Data files of program version 1.0, converted once at a start without a password.

#include "shell/data_dir.h"
#include "shell/file_status.h"

namespace shell {

inline constexpr std::size_t kVersion1PositionSize = 52; // name 26, type 26

// A position file whose length is not a multiple of the record size holds version-1.0 records of 52 bytes:
// each becomes a full record with empty dividend and remark. Any other file (or none) is left alone.
FileStatus convertVersion1Positions(const DataDir& dir);

} // namespace shell
