/*
 * Brings the typed text into the form of a full drive path and tests it step by step, the first
 * failed test supplying the message. The directory is created last, so a text refused earlier
 * leaves nothing behind on the disk.
 */
#include "setup/directory_check.h"

#include "core/ascii_case.h"

#include <filesystem>
#include <system_error>

namespace setup {
namespace {

namespace fs = std::filesystem;

constexpr char kMissingDrive[] = "Laufwerk-Angabe fehlt oder zu lang";
constexpr char kWrongDrive[] = "Laufwerk-Angabe falsch";
constexpr char kSameAsSource[] = "Installations-Directory muß ungleich Quell-Directory sein.";
constexpr char kCannotCreate[] = "Fehler beim Anlegen ";

// Resolves links in the part of the path that exists, so a directory not yet created can still be
// compared with the source.
fs::path canonicalOf(const fs::path& path) {
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? path.lexically_normal() : canonical;
}

// The directory is the source itself or lies inside it: the copy would copy its own output.
bool insideSource(const fs::path& directory, const fs::path& source) {
    const fs::path relative = canonicalOf(directory).lexically_relative(canonicalOf(source));
    // "." means the source itself, "SUB" a directory inside it and "../X" one outside. An empty
    // result means that no relative path exists.
    return !relative.empty() && *relative.begin() != "..";
}

} // namespace

DirectoryCheck checkInstallDirectory(std::string_view typed, std::string_view sourceDirectory,
                                     const platform::Drives& drives) {
    DirectoryCheck check{std::string(typed), {}};
    std::string& directory = check.directory;
    if (directory.size() < 2 || directory[1] != ':') {
        check.error = kMissingDrive;
        return check;
    }
    // "C:APP" becomes "C:\APP" and "A:" becomes "A:\".
    if (directory.size() < 3 || directory[2] != '\\')
        directory.insert(2, "\\");
    const char drive = core::upperAscii(directory[0]);
    if (!sourceDirectory.empty() && drive == core::upperAscii(sourceDirectory[0]) && drive != 'C') {
        check.error = kWrongDrive;
        return check;
    }
    const auto path = drives.hostPath(directory);
    const auto source = drives.hostPath(sourceDirectory);
    if (path && source && insideSource(*path, *source)) {
        check.error = kSameAsSource;
        return check;
    }
    std::error_code error;
    // create_directory also returns false for a directory that exists already, hence the second
    // test. A missing parent makes both fail.
    if (!path || (!fs::create_directory(*path, error) && !fs::is_directory(*path, error)))
        check.error = kCannotCreate + directory;
    return check;
}

} // namespace setup
