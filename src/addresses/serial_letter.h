#pragma once
// The control file of a word processor's mail merge, "A0000000.STE": a Windows-1252 text, lines ended by
// CR LF, fields joined by ';'; a header line, then one line per address in file order. A field holding a ';',
// a double quote or a line break is written in double quotes with its quotes doubled, every other as it is.

#include "core/data_dir.h"
#include "core/file_status.h"

#include <string>

namespace addresses {

inline constexpr char kSerialLetterFileName[] = "A0000000.STE";

struct SerialLetter {
    std::string content;
    int addresses = 0;
    bool unreadable = false; // the address file is there but cannot be read
};

// The file's content for the address book as it is now.
SerialLetter serialLetter(const core::DataDir& dir);

struct [[nodiscard]] SerialLetterResult {
    core::FileStatus status = core::FileStatus::ok;
    int addresses = 0;
    bool unreadable = false; // nothing was written
};

// Writes the control file in one piece: a crash leaves the old file or the new one. An address file that
// cannot be read leaves the control file as it was.
SerialLetterResult writeSerialLetter(const core::DataDir& dir);

} // namespace addresses
