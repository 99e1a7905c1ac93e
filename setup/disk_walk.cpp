/*
 * Walks the disk's directories depth first and appends each file to one shared list, together with
 * its host path and its backslash path below the top. A directory that cannot be read adds nothing
 * and does not stop the walk.
 */
#include "setup/disk_walk.h"

#include "platform/drives.h"
#include "core/ascii_case.h"

#include <algorithm>
#include <system_error>

namespace setup {
namespace {

namespace fs = std::filesystem;

void walk(const fs::path& dir, const std::string& relative, const std::string& ownFileName,
          std::vector<DiskFile>& files) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    // The iterator promises no order; sorting makes the copy sequence repeatable.
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(error)) {
            // is_directory follows links, so a linked directory gets here too and is left out,
            // which also rules out endless loops.
            if (!entry.is_symlink(error))
                walk(entry.path(), relative + "\\" + name, ownFileName, files);
            continue;
        }
        // Only at the top does this name mean the label; the same name in a subdirectory is an
        // ordinary file.
        const bool volumeLabel = relative.empty() && name == platform::kVolumeLabelFile;
        if (volumeLabel || core::equalIgnoringAsciiCase(name, ownFileName) || !entry.is_regular_file(error))
            continue;
        // A file of unknown size counts as 0 bytes but stays in the list.
        const auto size = entry.file_size(error);
        files.push_back({entry.path(), relative, name, error ? 0 : static_cast<std::uint64_t>(size)});
    }
}

} // namespace

std::vector<DiskFile> walkDisk(const fs::path& top, const std::string& ownFileName) {
    std::vector<DiskFile> files;
    walk(top, {}, ownFileName, files);
    return files;
}

} // namespace setup
