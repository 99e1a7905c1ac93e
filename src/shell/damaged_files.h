#pragma once
// Data files whose length is no whole number of records: a crash of an old version or a copy cut short left
// a partial record at the end. Such a file is read up to its last whole record and left as it is; the user
// is told once, at start.

#include "core/data_dir.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

struct DamagedFile {
    std::string name;           // Windows-1252
    std::int64_t wholeRecords;  // what can be read
    std::int64_t trailingBytes; // the part of a record at the end
};

// The position file, the price files of its positions, the depot file, the entry files of its depots, the
// address file and the bank connection file (which holds exactly ten slots), in that order.
std::vector<DamagedFile> findDamagedFiles(const core::DataDir& dir);

// One warning naming each damaged file and how many of its records can be read; nothing when none is.
void reportDamagedFiles(const std::vector<DamagedFile>& files);

} // namespace shell
