#pragma once
// Data files of program version 1.0, converted once at a start without a password.

#include "core/data_dir.h"
#include "core/file_status.h"

#include <cstddef>

namespace shell {

inline constexpr std::size_t kVersion1PositionSize = 52;   // name 26, type 26
inline constexpr std::size_t kVersion1DepotEntrySize = 62; // name, purchase and sale
inline constexpr char kVersion1DepotEntryFileName[] = "AKTDEP.000";
inline constexpr char kVersion1DepotNumber[] = "111111111111111";
inline constexpr char kVersion1DepotName[] = "unbenamtes Depot aus V 1.0";

// A position file whose length is not a multiple of the record size may hold version-1.0 records of 52 bytes:
// when each of them reads as one (a name, a known type code, text fields padded with NUL), each becomes a full
// record with empty dividend and remark, and the converted file replaces the old one in one step. Anything
// else of such a length is a damaged file, left alone and reported (invalid); a file of whole records (or
// none) is left alone.
core::FileStatus convertVersion1Positions(const core::DataDir& dir);

// The old depot entries become the entries of the depot kVersion1DepotNumber (after any entries its file
// already holds), that depot is added to the depot file in order of depot number unless a depot of the same
// entry file is there already, and the old file is deleted: all three together or none, across a crash. A quantity
// that the eight-character field cannot hold (negative or above 999999) refuses the conversion (invalid)
// before any file is touched. No old file: ok, nothing done.
core::FileStatus convertVersion1DepotEntries(const core::DataDir& dir);

} // namespace shell
