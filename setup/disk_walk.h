#pragma once
// The walk over an installation disk: every file of every directory, hidden ones included, the volume label
// and the installer's own file left out.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace setup {

struct DiskFile {
    std::filesystem::path path; // on the disk
    std::string directory;      // below the disk's top, with a leading backslash per level ("\SUB"); "" at the top
    std::string name;
    std::uint64_t size = 0;
};

// In name order, a subdirectory walked where its name comes. Links to directories are not followed. `ownFileName` is
// skipped in every directory, regardless of case.
std::vector<DiskFile> walkDisk(const std::filesystem::path& top, const std::string& ownFileName);

} // namespace setup
