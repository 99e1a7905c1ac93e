/*
 * Finds data files by name in one directory: the name is checked, turned into UTF-8 and tried as
 * spelled, and only then is the directory scanned for another casing.
 */
#include "core/data_dir.h"

#include "core/ascii_case.h"
#include "core/cp1252.h"

#include <sys/stat.h>

#include <system_error>

namespace core {
namespace {

bool pathExists(const std::filesystem::path& path) {
    struct stat info {};
    // lstat does not follow links, so a symbolic link with a missing target still counts as
    // existing.
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace

bool isSafeFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::optional<std::filesystem::path> DataDir::find(std::string_view name) const {
    if (!isSafeFileName(name)) {
        return std::nullopt;
    }
    const std::string spelled = toUtf8(name);
    std::filesystem::path exact = root_ / spelled;
    // The exact spelling wins when several casings exist; otherwise the first match in directory
    // order does.
    if (pathExists(exact)) {
        return exact;
    }
    std::error_code error;
    for (std::filesystem::directory_iterator it(root_, error), end; !error && it != end; it.increment(error)) {
        if (equalIgnoringAsciiCase(it->path().filename().native(), spelled)) {
            return it->path();
        }
    }
    // Also reached when the directory cannot be listed: an error ends the scan like a miss.
    return exact;
}

} // namespace core
