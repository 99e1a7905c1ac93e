#pragma once
// Whole-file reads of the depot file and the entry files, for the changes that rewrite them.

#include "core/file_status.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace depots {

// Every whole record of the file. A trailing part of a record is no record and is left out. Refuses
// (tooManyRecords) a file with more records than a loop takes, since a rewrite would drop the rest, and
// reports a read error (ioError): a rewrite then keeps the file as it was. notFound when it is missing.
core::FileStatus readAllRecords(const std::filesystem::path& path, std::size_t recordSize, std::string& out);

// Fills `record` with the record at 0-based `index`; false when the file is missing or holds no whole record
// there.
bool readRecordAt(const std::filesystem::path& path, std::int32_t index, std::span<char> record);

// File size / record size; 0 when the file is missing.
std::int32_t recordCount(const std::filesystem::path& path, std::size_t recordSize);

} // namespace depots
