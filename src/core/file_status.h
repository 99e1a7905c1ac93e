#pragma once

namespace core {

// Outcome of a file operation; failures are returned, never thrown.
enum class [[nodiscard]] FileStatus {
    ok,
    notFound,       // the file or the record does not exist
    ioError,        // open, read, write, flush or rename failed; the old content is intact
    tooManyRecords, // the change would push records beyond the loop limit
    unsafeName,     // a file name formed from record contents would leave the program directory
    invalid,        // the value cannot be stored in the record format
};

// Every loop over the records of one file, and every printout of a list of them, stops after this many records.
inline constexpr int kMaxLoopRecords = 32000;

} // namespace core
